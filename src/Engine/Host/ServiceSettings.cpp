/*
 * Takes the shipped service settings and lays the fields of an optional file in the data folder
 * over them. A missing file is normal and is passed over without a log line.
 */
#include "Engine/Host/ServiceSettings.h"

#include <fstream>
#include <iterator>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/DataDir.h"
#include "Engine/Core/Log.h"

namespace Dunvark {

REGISTER_ASSET(ServiceSettings);

void ServiceSettings::DeclareFields(Fields& fields) {
    FIELD(storeClientId);
    FIELD(storeClientToken);
    FIELD(advertAppId);
    FIELD(rewardedSlotId);
    FIELD(advertMediationConfig);
    FIELD(complianceCode);
}

ServiceSettings ServiceSettings::Read() {
    const AssetRef<ServiceSettings> shipped = Assets().Require<ServiceSettings>("Settings/Online");
    const std::filesystem::path path = DataDir() / "services.json";
    std::ifstream file(path);
    if (!file) return *shipped;
    try {
        // The file is read into a copy, so one that fails halfway changes nothing: the shipped
        // values are returned whole. Fields that the file leaves out are meant to keep their
        // shipped values.
        ServiceSettings settings = *shipped;
        FieldContext context;
        ReadFields(settings, Value::Parse(std::string(std::istreambuf_iterator<char>(file), {})), context);
        return settings;
    } catch (const std::exception&) {
        // The reason is left out because it may quote the token.
        Log::Error("{} is not valid and is ignored", path.string());
        return *shipped;
    }
}

}  // namespace Dunvark
