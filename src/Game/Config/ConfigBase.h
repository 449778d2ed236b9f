#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dunvark {

/// A row of a comma-separated table. There is no quoting. Whatever does not parse throws DataError.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;

    /// Fills the row from a line; an empty line changes nothing.
    virtual void InitConfig(std::string_view line) = 0;

    /// The parts of a list cell, which ";" separates; none for an empty cell.
    static std::vector<std::string> GetStringArrayData(std::string_view cell);
    static std::vector<int> GetIntArrayData(std::string_view cell);
    /// Keeps empty parts.
    static std::vector<std::string> Split(std::string_view text, char separator);

protected:
    /// The first `count` cells, the last of them without trailing carriage returns.
    static std::vector<std::string> ReadCells(std::string_view line, size_t count);
    static int ParseInt(std::string_view cell);
};

}  // namespace Dunvark
