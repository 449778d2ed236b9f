/*
 * Shows widgets built from JSON on a black screen and compares single pixels of the capture with
 * expected colours. Show writes a template, instantiates it and stores the capture in picture,
 * which At then reads; ShowImage wraps it for a single image. Since At reads the stored picture, a
 * test that changes a widget later has to capture again itself.
 */
#include <fmt/format.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Display.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Text.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

constexpr Rgba8 White{};
constexpr Rgba8 Black{0, 0, 0};
constexpr Rgba8 Red{255, 0, 0};

/// Shows widgets on black, at two canvas units to a pixel.
class WidgetPassTest : public EngineTest {
protected:
    Ref<Node> Show(std::string_view widget) {
        Screen().Resize(960, 540);
        // Earlier screens stay in the world, so each new one gets its own asset name and a higher
        // sortOrder, and its black image hides those below.
        const std::string name = fmt::format("Screen{}", ++screenCount_);
        WriteAsset(name + ".template.json", fmt::format(R"({{"components": {{"Canvas": {{"sortOrder": {}}}}},
                                    "children": [{{"components": {{"Image": {{"color": "Black"}}}}}}, {}]}})",
                                                        screenCount_, widget));
        const Ref<Node> root = Instantiate(*Assets().Require<Template>(name));
        picture = Graphics().Capture();
        return root;
    }
    void ShowImage(std::string_view fields) {
        Show(fmt::format(R"({{"components": {{"Rect": {{"size": [400, 400]}}, "Image": {{{}}}}}}})", fields));
    }
    /// In pixels from the middle, y up.
    Rgba8 At(int x, int y) const { return picture.At(picture.width / 2 + x, picture.height / 2 - 1 - y); }

    Bitmap picture;

private:
    int screenCount_ = 0;
};

TEST_F(WidgetPassTest, ShapesFillsAndSlicesCoverTheRightPixels) {
    WriteAsset("Frame.svg", R"(<svg width="60" height="60"><rect width="60" height="60" fill="#fff"/>
                               <rect width="20" height="20" fill="#f00"/></svg>)");
    struct Probe {
        int x, y;
        Rgba8 color;
    };
    // The image is 400 units or 200 pixels across. A border of 20 makes a ring 10 pixels thick, so
    // 95 lies on it and 85 inside. A quarter from the bottom fills 50 rows, -100 to -51.
    // Clockwise, 0.625 is 225 degrees from the top, which takes in (-20, -50) at 202 but not (-50,
    // -20) at 248.
    const std::pair<std::string_view, std::vector<Probe>> cases[] = {
        {"", {{99, 99, White}, {100, 0, Black}, {-100, -100, White}, {0, -101, Black}}},
        {R"("cornerRadius": 999, "border": 20)", {{95, 0, White}, {0, -95, White}, {85, 0, Black}, {80, 80, Black}}},
        {R"("border": 4, "borderColor": "#FF0000")", {{98, 0, Red}, {97, 0, White}, {100, 0, Black}}},
        {R"("fill": "FromBottom", "fillAmount": 0.25)", {{0, -51, White}, {0, -50, Black}}},
        {R"("fill": "Clockwise", "fillAmount": 0.625)", {{50, 50, White}, {-20, -50, White}, {-50, -20, Black}}},
        {R"("fill": "CounterClockwise", "fillStart": 90, "fillAmount": 0.25)", {{50, 50, White}, {50, -50, Black}}},
        {R"("sprite": "Frame")", {{-40, 40, Red}, {-40, -40, White}}},
        {R"("sprite": "Frame", "slice": [20, 20, 20, 20])", {{-95, 95, Red}, {-40, 40, White}, {-95, -95, White}}},
    };
    for (const auto& [fields, probes] : cases) {
        ShowImage(fields);
        for (const Probe& probe : probes)
            EXPECT_EQ(At(probe.x, probe.y), probe.color) << fields << " at " << probe.x << ", " << probe.y;
    }
}

TEST_F(WidgetPassTest, ClipsAndFadesASubtree) {
    Show(R"({"components": {"Rect": {"size": [100, 100]}, "Clip": {}, "OpacityGroup": {"alpha": 0.5}},
             "children": [{"rotation": [0, 0, 30], "components": {"Rect": {"size": [400, 400]}, "Image": {}}}]})");
    // The clip is 50 pixels wide, -25 to 24, and does not turn with the child. White at half
    // opacity over black gives 128.
    EXPECT_NEAR(At(24, 24).r, 128, 2);
    EXPECT_EQ(At(25, 0), Black);
    EXPECT_EQ(At(0, -26), Black);
}

TEST_F(WidgetPassTest, OutlinedTextSurvivesAFullAtlas) {
    // Child 0 is the black image, so the widget shown is child 1.
    const Ref<Text> text =
        Show(R"({"components": {"Text": {"text": "十", "size": 400, "outline": 20, "outlineColor": "#FF0000"}}})")
            ->Child(1)
            .Get<Text>();
    EXPECT_EQ(At(0, 50), White);
    EXPECT_EQ(At(13, 50), Red);
    EXPECT_EQ(At(50, 50), Black);
    const Bitmap first = picture;

    text->style.size = 780;
    // These are 32 different characters at 390 pixels each, meant to crowd the first glyph out of
    // the atlas. Each text needs its own capture, or its glyphs would not be drawn.
    for (const char* large : {"占领所有据点消灭敌方部队赢得这场", "战斗胜利返回主菜单购买新的武器装"}) {
        text->text = large;
        Graphics().Capture();
    }
    text->text = "十";
    text->style.size = 400;
    // The glyph must come back exactly as it was, pixel for pixel.
    EXPECT_TRUE(Graphics().Capture().pixels == first.pixels);
}

}  // namespace
}  // namespace Dunvark
