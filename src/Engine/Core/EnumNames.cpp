/*
 * Cuts the text of an enum's value list into names, pairs each with its number, and looks up
 * either one by a linear scan. The names are views into that text, so it has to outlive the table.
 */
#include "Engine/Core/EnumNames.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/DataError.h"

namespace Dunvark {

void EnumTable::AddNext(std::string_view& remainingNames, int64_t number) {
    constexpr std::string_view Separators = ", ";
    // With "White, Blue", the first call takes "White" and leaves ", Blue"; the next call skips
    // the separators first.
    remainingNames.remove_prefix(remainingNames.find_first_not_of(Separators));
    const std::string_view name = remainingNames.substr(0, remainingNames.find_first_of(Separators));
    remainingNames.remove_prefix(name.size());
    entries_.push_back({name, number});
}

std::string_view EnumTable::NameOf(int64_t number) const {
    // When two names share a number, the one listed first wins.
    const auto found = std::ranges::find(entries_, number, &Entry::number);
    return found == entries_.end() ? std::string_view() : found->name;
}

std::optional<int64_t> EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? std::nullopt : std::optional(found->number);
}

int64_t EnumTable::Require(std::string_view name) const {
    if (const std::optional<int64_t> number = Find(name)) return *number;
    throw DataError(fmt::format("\"{}\" is not one of {}", name, allNames_));
}

}  // namespace Dunvark
