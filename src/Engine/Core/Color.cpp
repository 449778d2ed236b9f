/*
 * Blends colours part by part and reads them from hex text.
 */
#include "Engine/Core/Color.h"

#include <charconv>
#include <cstdint>

#include "Engine/Core/Math.h"

namespace Dunvark {

Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color LerpUnclamped(Color a, Color b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool isOpaque = text.size() == std::string_view("#RRGGBB").size();
    // The length is tested first, so front() is not called on empty text.
    if (!(hasAlpha || isOpaque) || text.front() != '#') return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so it must reach the end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // #FF8000 becomes 0xFF8000FF, which puts red in the top byte for both lengths.
    if (isOpaque) bits = bits << 8 | 0xFF;

    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

}  // namespace Dunvark
