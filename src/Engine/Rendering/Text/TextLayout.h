#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

namespace Dunvark {

enum class TextAlign : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

struct TextStyle {
    float size = 32;  ///< of the em, in the units of the box
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    float lineSpacing = 1;    ///< times the usual distance between lines
    float letterSpacing = 0;  ///< ems
    float minSize = 0;        ///< when positive, text too large for its box shrinks as far as this

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    Vec2 pen;  ///< on the baseline, from the box's bottom left corner
};

/// Where the characters of a text go in a box. Knows nothing of pixels, so lines break alike in every window.
class TextLayout {
public:
    /// Bytes that are not UTF-8 show as the replacement character.
    void Arrange(std::string_view text, const TextStyle& style, Vec2 box);

    /// Without spaces and line breaks.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
    size_t LineCount() const { return lines_.size(); }
    /// The widest line by the height of all lines.
    Vec2 Extent() const { return extent_; }
    /// The size of the em after any shrinking.
    float FontSize() const { return style_.size; }

private:
    struct TextLine {
        size_t begin;
        size_t end;
        float width;
    };

    float AdvanceAt(size_t index) const;
    size_t FindLineEnd(size_t begin, float maxWidth) const;
    void BreakLines(float boxWidth);
    void PlaceGlyphs(Vec2 box);

    TextStyle style_;
    std::vector<char32_t> characters_;
    std::vector<TextLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    Vec2 extent_{0};
};

}  // namespace Dunvark
