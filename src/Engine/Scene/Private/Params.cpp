/*
 * Fills params into the strings of a value tree. Substitute walks arrays and objects down to their
 * strings: one that is nothing but a "$label" becomes the param's value with its type kept, and
 * others have each "${label}" replaced by text. Both ways go through Use, which throws for an
 * unknown label and records a known one for WasUsed.
 */
#include "Engine/Scene/Private/Params.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Dunvark {
namespace {

/// A label starts with a letter, so that a price such as "$5" stays text.
bool IsPlaceholder(std::string_view text) {
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return false;
    return std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

Value Params::Substitute(Value value) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        // With size = [1, 2, 3], "$size" turns into the array itself. The value goes in as it
        // stands and is not searched for placeholders in turn.
        return IsPlaceholder(text) ? Use(text.substr(1)) : Value(Interpolate(text));
    }
    if (value.IsArray()) {
        for (Value& item : value.AsArray()) item = Substitute(std::move(item));
    } else if (value.IsObject()) {
        for (Value::Member& member : value.AsObject()) member.value = Substitute(std::move(member.value));
    }
    return value;
}

const Value& Params::Use(const std::string& label) {
    const Value* value = values_.Find(label);
    if (!value) throw DataError(fmt::format("unknown param \"{}\"", label));
    used_.insert(label);
    return *value;
}

std::string Params::Interpolate(std::string text) {
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw DataError(fmt::format("\"{}\" lacks a closing brace", text));
        const Value& value = Use(text.substr(open + 2, close - open - 2));
        const std::string piece = value.IsNumber() ? fmt::to_string(value.AsNumber()) : value.AsString();
        text.replace(open, close + 1 - open, piece);
        // Goes on behind the inserted text, so a value that contains "${" is left alone; with a =
        // "${a}" the loop would otherwise never end.
        open += piece.size();
    }
    return text;
}

}  // namespace Dunvark
