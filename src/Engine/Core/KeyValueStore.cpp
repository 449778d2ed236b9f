/*
 * Maps each file name to one RecordFile, made on first use and kept as long as the store, and
 * passes each keyed request on to it. Names are checked before they become paths under the store's
 * folder.
 */
#include "Engine/Core/KeyValueStore.h"

#include <fmt/format.h>

#include "Engine/Core/Private/RecordFile.h"

namespace Dunvark {

KeyValueStore::KeyValueStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Defined here because destroying the map needs the complete RecordFile, which the header only
// declares.
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::HasKey(std::string_view file, std::string_view key) { return File(file).Has(key); }

void KeyValueStore::DeleteKey(std::string_view file, std::string_view key) { File(file).Delete(key); }

void KeyValueStore::DeleteFolder(std::string_view folder) { std::filesystem::remove_all(PathInside(folder)); }

const std::any* KeyValueStore::LoadRecord(std::string_view file, std::string_view key, const std::type_info& type,
                                          Decoder decode) {
    return File(file).Load(key, type, decode);
}

void KeyValueStore::SaveRecord(std::string_view file, std::string_view key, Value record, Decoder decode) {
    File(file).Save(key, std::move(record), decode);
}

RecordFile& KeyValueStore::File(std::string_view name) {
    auto found = files_.find(name);
    // PathInside runs before emplace, so a rejected name adds no entry.
    if (found == files_.end()) found = files_.emplace(name, std::make_unique<RecordFile>(PathInside(name))).first;
    return *found->second;
}

std::filesystem::path KeyValueStore::PathInside(std::string_view name) const {
    // Normalizing first exposes hidden climbs: "a/../../b" becomes "../b" and "a/.." becomes ".",
    // and both are refused. Refusing "." also keeps DeleteFolder from removing the whole store.
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "." || *path.begin() == "..") {
        throw std::runtime_error(fmt::format("\"{}\" is not inside the data folder", name));
    }
    return folder_ / path;
}

}  // namespace Dunvark
