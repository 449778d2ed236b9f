/*
 * Turns UTF-8 text into glyph positions inside a box. Arrange decodes the text into characters_,
 * BreakLines derives lines_ and extent_ from them, and PlaceGlyphs turns the lines into pens. All
 * three depend on style_.size, so a change of size needs BreakLines again before PlaceGlyphs.
 * Widths come from the default font's advances in ems, times that size.
 */
#include "Engine/Rendering/Text/TextLayout.h"

#include <bit>

#include "Engine/Rendering/Text/Font.h"

namespace Dunvark {
namespace {

constexpr float LineHeight = 1.25f;  // ems
/// Ems from the baseline up to the middle of a Chinese character or a capital.
constexpr float MiddleHeight = 0.35f;
constexpr float ShrinkStep = 0.95f;
/// Lets a text fit a box that was sized from its own extent, despite rounding.
constexpr float FitSlack = 0.01f;

constexpr char32_t Replacement = U'\uFFFD';
constexpr char32_t FirstIdeographic = U'\u2E80';
constexpr std::u32string_view NeverFirst = U"，。、；：！？）》」』】”’…％,.;:!?)]%";
constexpr std::u32string_view NeverLast = U"（《「『【“‘([";

// Needs a non-empty text and takes at least one byte, so the caller's loop ends. The leading one
// bits of the first byte give the length: E4 B8 AD starts with three, and its payload bits 4, 38
// and 2D join to U+4E2D.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, since it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

// The prohibitions come first and win: a Chinese comma stays with the character before it, though
// ideographs otherwise allow a break on either side.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return before == ' ' || before == '-' || before >= FirstIdeographic || after >= FirstIdeographic;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
    style_ = style;
    characters_.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // Dropping '\r' makes "\r\n" a single line break.
        if (character != '\r') characters_.push_back(character == '\t' ? U' ' : character);
    }

    BreakLines(box.x);
    // A single line is held to the box's width only, not to its height.
    const auto overflows = [&] { return extent_.x > box.x + FitSlack || (lines_.size() > 1 && extent_.y > box.y); };
    while (style.minSize > 0 && style_.size > style.minSize && overflows()) {
        // Rounding down gives 32, 30, 28 and so on; reaching minSize ends the loop even if the
        // text still overflows.
        style_.size = std::max(style.minSize, std::floor(style_.size * ShrinkStep));
        BreakLines(box.x);
    }
    PlaceGlyphs(box);
}

float TextLayout::AdvanceAt(size_t index) const {
    return (DefaultFont().Advance(characters_[index], style_.bold) + style_.letterSpacing) * style_.size;
}

// Returns the index of the line's newline, of the next line's first character, or the character
// count.
size_t TextLayout::FindLineEnd(size_t begin, float maxWidth) const {
    size_t lastBreak = begin;
    // Each advance includes one letter spacing, but a line has one gap fewer than characters.
    float width = -style_.letterSpacing * style_.size;
    for (size_t i = begin; i < characters_.size(); ++i) {
        if (characters_[i] == '\n') return i;
        width += AdvanceAt(i);
        // The first character always stays, so even a box narrower than it makes progress. Spaces
        // may overhang because a wrapped line loses them at its end.
        if (i == begin || characters_[i] == ' ') continue;
        if (CanBreakBetween(characters_[i - 1], characters_[i])) lastBreak = i;
        // A word with no place to break is split before the character that overflows.
        if (width > maxWidth) return lastBreak > begin ? lastBreak : i;
    }
    return characters_.size();
}

void TextLayout::BreakLines(float boxWidth) {
    lines_.clear();
    extent_ = Vec2(0);
    for (size_t begin = 0; begin < characters_.size();) {
        const size_t end = FindLineEnd(begin, style_.wrap ? boxWidth + FitSlack : Infinity);
        const bool wrapped = end < characters_.size() && characters_[end] != '\n';
        TextLine line{begin, end, -style_.letterSpacing * style_.size};
        while (wrapped && line.end > begin && characters_[line.end - 1] == ' ') --line.end;
        for (size_t i = begin; i < line.end; ++i) line.width += AdvanceAt(i);
        extent_.x = std::max(extent_.x, line.width);
        // At size 32 with a line spacing of 1.5, two lines take 40 + 60.
        extent_.y += LineHeight * style_.size * (lines_.empty() ? 1 : style_.lineSpacing);
        lines_.push_back(line);
        // A newline is skipped, while a wrapped line's successor starts at `end` itself.
        begin = wrapped ? end : end + 1;
    }
}

void TextLayout::PlaceGlyphs(Vec2 box) {
    const int cell = static_cast<int>(style_.align);
    // The enum runs in rows of three: BottomRight is 8, so column 2 and row 2 give a share of (1,
    // 1).
    const Vec2 share = Vec2(cell % 3, cell / 3) * 0.5f;  // of the spare room, left of and above the text
    // Y points up. Half a line below the text's top is the first line's middle, and the baseline
    // lies MiddleHeight below that.
    float baseline = box.y - (box.y - extent_.y) * share.y - (LineHeight / 2 + MiddleHeight) * style_.size;
    glyphs_.clear();
    for (const TextLine& line : lines_) {
        float x = (box.x - line.width) * share.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (characters_[i] != ' ') glyphs_.push_back({characters_[i], {x, baseline}});
            x += AdvanceAt(i);
        }
        baseline -= LineHeight * style_.size * style_.lineSpacing;
    }
}

}  // namespace Dunvark
