/*
 * Arranges short texts in boxes of known size and checks line breaks, alignment and shrinking by
 * the glyphs that come out.
 */
#include <gmock/gmock.h>

#include "Engine/Rendering/Text/Font.h"
#include "Engine/Rendering/Text/TextLayout.h"

namespace Dunvark {
namespace {

/// The visible characters, with '|' where a new line begins.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    float baseline = Infinity;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // The infinite start makes the first glyph count as a new line, and the test for empty
        // lines keeps a bar from being put before it.
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y && !lines.empty()) lines += U'|';
        lines += glyph.character;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"占领所有据点", U"占领所有|据点"},
        {"占领据点，胜利", U"占领据|点，胜利"},
        {"占领据（点）", U"占领据|（点）"},
        {"hold the point", U"holdthe|point"},
        {"使用新AK47", U"使用新|AK47"},
        {"0123456789", U"0123456|789"},
        {"上\r\n下", U"上|下"},
        {"a\xFF\xE4\xB8", U"a\uFFFD\uFFFD"},
        {"", U""},
    };
    TextLayout layout;
    for (const auto& [text, expected] : cases) {
        // At size 10 a width of 41 holds four full-width characters. A comma may not begin a line
        // nor an opening bracket end one, so in those cases the fourth character moves down too.
        layout.Arrange(text, {.size = 10, .wrap = true}, {41, 100});
        EXPECT_EQ(Lines(layout), expected) << text;
    }
    // A box narrower than one character still takes one on each line.
    layout.Arrange("太窄", {.wrap = true}, {0, 0});
    EXPECT_EQ(Lines(layout), U"太|窄");
}

TEST(TextLayout, AlignsBothWaysAndShrinksToFit) {
    TextLayout layout;
    const auto firstPen = [&](TextAlign align) {
        layout.Arrange("胜利", {.size = 20, .align = align}, {100, 125});
        return layout.Glyphs().front().pen;
    };
    const Vec2 topLeft = firstPen(TextAlign::TopLeft);
    // Two characters of 20 leave 60 of the width free, and half of that is 30. The full 100
    // downward implies a line height of 25 in the box of 125.
    EXPECT_NEAR(Distance(firstPen(TextAlign::Center), topLeft + Vec2(30, -50)), 0, 1e-3f);
    EXPECT_NEAR(Distance(firstPen(TextAlign::BottomRight), topLeft + Vec2(60, -100)), 0, 1e-3f);

    layout.Arrange("战斗胜利", {.size = 40, .minSize = 10}, {100, 50});
    EXPECT_NEAR(layout.Extent().x, 96, 4);
    // At size 30 the four characters need about 120, more than the box has, but the size must not
    // go below minSize.
    layout.Arrange("战斗胜利", {.size = 40, .minSize = 30}, {100, 50});
    EXPECT_EQ(layout.FontSize(), 30);
}

TEST(Font, AMissingFamilyNamesItsPackage) {
    EXPECT_THAT([] { Font("No Such Family", "fonts-example"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-example")));
}

}  // namespace
}  // namespace Dunvark
