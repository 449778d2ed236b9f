#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Fields.h"

namespace Dunvark {

class RecordFile;

/// Records stored by key in JSON files, whose names are relative to one folder. Main thread only.
///
/// Every failure throws std::runtime_error with a message. A save that fails or is killed leaves the previous content
/// whole. A file with unreadable content is kept as "<name>.unreadable-<n>" when it is replaced, and the records in it
/// that can be read carry over.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path folder);
    ~KeyValueStore();

    /// Empty when the file or the key does not exist. Fields that the record lacks keep their defaults.
    /// While the file is unchanged this costs one `stat` and a copy of the record.
    template <class T>
    std::optional<T> Load(std::string_view file, std::string_view key) {
        const std::any* record = LoadRecord(file, key, typeid(T), Decode<T>);
        return record ? std::optional<T>(std::any_cast<const T&>(*record)) : std::nullopt;
    }

    /// Adds the file and its folders as needed, and leaves the other keys as they are.
    template <class T>
    void Save(std::string_view file, std::string_view key, const T& record) {
        SaveRecord(file, key, ToValue(record), Decode<T>);
    }

    bool HasKey(std::string_view file, std::string_view key);
    void DeleteKey(std::string_view file, std::string_view key);
    /// Deletes a folder of the store with everything in it.
    void DeleteFolder(std::string_view folder);

private:
    using Decoder = std::any (*)(const Value& record);

    template <class T>
    static std::any Decode(const Value& record) {
        FieldContext context(FieldContext::Mode::Lenient);
        return FromValue<T>(record, context);
    }

    const std::any* LoadRecord(std::string_view file, std::string_view key, const std::type_info& type, Decoder decode);
    void SaveRecord(std::string_view file, std::string_view key, Value record, Decoder decode);
    RecordFile& File(std::string_view name);
    std::filesystem::path PathInside(std::string_view name) const;

    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<RecordFile>, std::less<>> files_;
};

/// The running engine's store, in DataDir().
KeyValueStore& Saves();

}  // namespace Dunvark
