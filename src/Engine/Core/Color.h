#pragma once

#include <optional>
#include <string_view>

namespace Dunvark {

/// An sRGB colour with straight alpha, each part 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);
/// Reads "#RRGGBB" or "#RRGGBBAA"; empty for anything else.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Dunvark
