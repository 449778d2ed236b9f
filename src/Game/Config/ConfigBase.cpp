/*
 * Splits table lines and list cells into strings and integers. ReadCells takes a line and
 * GetStringArrayData a list cell, both by way of Split; each drops trailing carriage returns,
 * which Windows line endings leave on the last cell.
 */
#include "Game/Config/ConfigBase.h"

#include <charconv>

#include "Engine/Core/DataError.h"

namespace Dunvark {

namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing but those characters is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

}  // namespace

std::vector<std::string> ConfigBase::GetStringArrayData(std::string_view cell) {
    cell = TrimEnd(cell, "\r");
    return cell.empty() ? std::vector<std::string>() : Split(cell, ';');
}

std::vector<int> ConfigBase::GetIntArrayData(std::string_view cell) {
    std::vector<int> numbers;
    // An empty part throws, so "1;;3" is not a list of integers.
    for (const std::string& part : GetStringArrayData(cell)) numbers.push_back(ParseInt(part));
    return numbers;
}

std::vector<std::string> ConfigBase::Split(std::string_view text, char separator) {
    // Starts with one part, so even an empty text gives one.
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

std::vector<std::string> ConfigBase::ReadCells(std::string_view line, size_t count) {
    std::vector<std::string> cells = Split(line, ',');
    if (cells.size() < count)
        throw DataError("expected " + std::to_string(count) + " cells, found " + std::to_string(cells.size()));
    // Surplus cells go first, so that the trim below meets the last one wanted. The count must be
    // at least 1.
    cells.resize(count);
    cells.back().resize(TrimEnd(cells.back(), "\r").size());
    return cells;
}

int ConfigBase::ParseInt(std::string_view cell) {
    std::string_view digits = TrimEnd(cell, Blanks);
    if (!digits.empty()) digits.remove_prefix(digits.find_first_not_of(Blanks));
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of reading
    // as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    int number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Comparing with the end rejects trailing characters, as in "12a".
    if (error != std::errc() || stop != end) throw DataError('"' + std::string(cell) + "\" is not a 32-bit integer");
    return number;
}

}  // namespace Dunvark
