#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

/// Names an enum's values for data files and messages: `ENUM_NAMES(Team, White, Blue, Red);`. Goes at namespace scope,
/// after the enum or the class that holds it.
#define ENUM_NAMES(Enum, ...)                                                 \
    [[maybe_unused]] inline const ::Dunvark::EnumTable& EnumTableOf(Enum) {   \
        using enum Enum;                                                      \
        static const ::Dunvark::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                         \
    }                                                                         \
    static_assert(true)

namespace Dunvark {

/// The names and numbers of one enum.
class EnumTable {
public:
    template <class T>
    EnumTable(std::string_view commaSeparatedNames, std::initializer_list<T> values) : allNames_(commaSeparatedNames) {
        for (T value : values) AddNext(commaSeparatedNames, static_cast<int64_t>(value));
    }

    /// Empty for a number without a name.
    std::string_view NameOf(int64_t number) const;
    std::optional<int64_t> Find(std::string_view name) const;
    /// Throws a DataError that lists the choices.
    int64_t Require(std::string_view name) const;

private:
    struct Entry {
        std::string_view name;
        int64_t number;
    };

    void AddNext(std::string_view& remainingNames, int64_t number);

    std::string_view allNames_;
    std::vector<Entry> entries_;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumTableOf(value);
};

template <NamedEnum T>
std::string_view EnumName(T value) {
    return EnumTableOf(value).NameOf(static_cast<int64_t>(value));
}

template <NamedEnum T>
std::optional<T> EnumFromName(std::string_view name) {
    const std::optional<int64_t> number = EnumTableOf(T{}).Find(name);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

}  // namespace Dunvark
