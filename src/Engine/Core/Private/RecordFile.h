#pragma once

#include <any>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "Engine/Core/Value.h"

namespace Dunvark {

/// One file of the key-value store: a JSON object of records, kept parsed for as long as the file stays the same.
class RecordFile {
public:
    using Decoder = std::any (*)(const Value& record);

    explicit RecordFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Null when there is no such record. Valid until the next call.
    const std::any* Load(std::string_view key, const std::type_info& type, Decoder decode);
    void Save(std::string_view key, Value record, Decoder decode);
    bool Has(std::string_view key);
    void Delete(std::string_view key);

private:
    /// What changes when a file does: its inode, size and times.
    using Stamp = std::array<int64_t, 6>;

    std::optional<Stamp> ReadStamp() const;
    void Refresh();
    void Forget();
    Value RecordsToKeep(std::string_view replacedKey, Decoder decode);
    void Replace(const Value& records);
    void SetAside();

    std::filesystem::path path_;
    /// Empty while `records_` stands for no file on the disk.
    std::optional<Stamp> stamp_;
    Value records_ = Value::Object{};
    std::map<std::string, std::any, std::less<>> decoded_;
    /// Set by any failed read, even a passing one, since the caller goes on to save defaults over what it never saw.
    bool mustSetAside_ = false;
};

}  // namespace Dunvark
