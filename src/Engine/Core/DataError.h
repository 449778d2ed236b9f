#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Dunvark {

/// Malformed data. Reads "items[2].speed: expected a number, found a string".
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& problem) : DataError({}, problem) {}

    /// The same error as seen from the object that holds the field.
    DataError InField(std::string_view name) const;
    /// The same error as seen from the list that holds the item.
    DataError InItem(size_t index) const;

private:
    DataError(std::string path, std::string problem);

    std::string path_;
    std::string problem_;
};

}  // namespace Dunvark
