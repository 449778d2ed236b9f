#pragma once

#include <string>
#include <string_view>

namespace Dunvark {

class Fields;

/// What the store and the advert network know this game by. Never log these.
struct ServiceSettings {
    static constexpr std::string_view Extension = ".services.json";

    std::string storeClientId;
    std::string storeClientToken;
    std::string advertAppId;
    std::string rewardedSlotId;
    std::string advertMediationConfig;  ///< the text that the advert network's mediation is configured with
    int complianceCode = 500;           ///< what the local store's play-time check answers

    void DeclareFields(Fields& fields);

    /// `Settings/Online`, under the fields of `services.json` in the data folder. A broken file is logged and ignored.
    static ServiceSettings Read();
};

}  // namespace Dunvark
