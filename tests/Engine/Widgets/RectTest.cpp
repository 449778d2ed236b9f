/*
 * Checks where rectangles land on a canvas, how layouts size them and which node a touch hits. The
 * tests build nodes from JSON with Show, then read bounds, sizes or hits without running a frame,
 * so each read has to bring the layout up to date by itself. Screen coordinates start at the lower
 * left with y pointing up, and the expected numbers rely on that.
 */
#include "Engine/Widgets/Text.h"
#include "WidgetTest.h"

namespace Dunvark {
namespace {

using RectTest = WidgetTest;

TEST_F(RectTest, AnchorsFollowTheWindow) {
    Show(R"({"name": "Corner", "components": {"Rect": {"anchor": "TopRight", "position": [-20, -10], "size": 100}}},
            {"name": "Band", "components": {"Rect": {"anchor": "StretchBottom", "size": [0, 80], "margins": [10, 0, 30, 0]}}})");
    ExpectBounds("Corner", {1800, 970}, {1900, 1070});
    ExpectBounds("Band", {10, 0}, {1890, 80});
    // The canvas scales by the smaller of the two ratios to 1920 by 1080, here min(0.625, 0.5) =
    // 0.5, so Corner's right edge is 1200 - 20 * 0.5 = 1190.
    Screen().Resize(1200, 540);
    ExpectBounds("Corner", {1140, 485}, {1190, 535});
    ExpectBounds("Band", {5, 0}, {1185, 40});
    // Now the width is the tighter side: 960 / 1920 = 0.5.
    Screen().Resize(960, 1000);
    ExpectBounds("Corner", {900, 945}, {950, 995});
}

TEST_F(RectTest, ScaleAndRotationApplyAboutThePivotAndConvertBothWays) {
    Show(R"({"name": "Arm", "scale": 2, "rotation": [0, 0, 90],
             "components": {"Rect": {"pivot": [0, 0.5], "size": [100, 20]}},
             "children": [{"name": "Tip", "components": {"Rect": {"anchor": "Right", "size": 10}}}]})");
    // The pivot, the middle of the left edge, stays at (960, 540); doubled and turned a quarter,
    // Arm reaches 200 up and 20 to either side.
    ExpectBounds("Arm", {940, 540}, {980, 740});
    Rect& tip = Get<Rect>("Tip");
    EXPECT_EQ(tip.LocalPosition(), Vec2(100, 0));
    tip.SetScreenPosition({900, 600});
    EXPECT_LT(Distance(tip.ScreenPosition(), {900, 600}), 0.01f);
    // The target lies (-60, 60) from Arm's pivot. Undoing turn and scale gives (30, 30), and
    // Position counts from the anchor at (100, 0), hence (-70, 30).
    EXPECT_LT(Distance(tip.Position(), {-70, 30}), 0.01f);
    EXPECT_LT(Distance(Get<Rect>("Arm").ScreenToLocal({900, 600}), {30, 30}), 0.01f);
}

TEST_F(RectTest, NestedLayoutsAreUpToDateWithoutAFrame) {
    Show(R"({"name": "Column", "components": {"Rect": {"anchor": "TopLeft", "size": [400, 0], "fitHeight": true},
                 "VerticalLayout": {"padding": [10, 20, 10, 30], "spacing": 5, "stretchChildren": true}}, "children": [
        {"name": "Row", "components": {"Rect": {"size": [0, 60]}, "HorizontalLayout": {"alignment": "Left"}}, "children": [
            {"name": "Fixed", "components": {"Rect": {"size": [80, 40]}}},
            {"name": "Rest", "components": {"Rect": {"size": [0, 60], "grow": 1}}}]},
        {"name": "Grid", "components": {"Rect": {"fitHeight": true}, "GridLayout": {"cellSize": [120, 50], "spacing": 10}},
         "children": [{"name": "Cell{i}", "repeat": {"count": 4}, "components": {"Rect": {}}}]}]})");
    ExpectBounds("Fixed", {10, 1010}, {90, 1050});
    ExpectBounds("Rest", {90, 1000}, {390, 1060});
    // Grid is 380 wide, just enough for three cells (3 * 120 + 2 * 10), so Cell3 wraps.
    ExpectBounds("Cell2", {270, 945}, {390, 995});
    ExpectBounds("Cell3", {10, 885}, {130, 935});
    // Padding runs left, top, right, bottom: 20 + 60 + 5 + 110 + 30 = 225 high.
    ExpectBounds("Column", {0, 855}, {400, 1080});
    // An inactive cell gives up its place, so the grid loses a row and its gap, 60 units.
    NodeAt("Cell0").SetActive(false);
    ExpectBounds("Cell3", {270, 945}, {390, 995});
    ExpectBounds("Column", {0, 915}, {400, 1080});
}

TEST_F(RectTest, ALayoutFitsItsText) {
    Show(
        R"({"name": "Pill", "components": {"Rect": {"fitWidth": true}, "HorizontalLayout": {"padding": 8}}, "children": [
        {"name": "Label", "components": {"Rect": {"fitWidth": true}, "Text": {"text": "弹药"}}}]})");
    const float textWidth = Get<Rect>("Pill").Size().x - 16;
    EXPECT_GT(textWidth, 0);
    Get<Text>("Label").text = "弹药弹药";
    EXPECT_NEAR(Get<Rect>("Pill").Size().x - 16, 2 * textWidth, 2);
}

TEST_F(RectTest, HitsRespectOrderGatesClipsAndRoundAreas) {
    Show(R"({"name": "Floor", "components": {"TouchArea": {}}},
        {"name": "Disc", "components": {"Rect": {"size": 200}, "Canvas": {"sortOrder": 1}, "TouchArea": {"roundHitArea": true}}},
        {"name": "Window", "components": {"Rect": {"size": 400}, "Clip": {}, "OpacityGroup": {"alpha": 0.5}},
         "children": [{"name": "Sheet", "components": {"Rect": {"size": 800}, "TouchArea": {}}}]},
        {"name": "Ghost", "components": {"OpacityGroup": {"takesTouches": false}, "TouchArea": {}}},
        {"name": "Flat", "scale": 0, "components": {"TouchArea": {}}})");
    EXPECT_EQ(Widgets().HitTest({960, 540})->Name(), "Disc");
    // Inside Disc's square, but 127 from its centre and so beyond the radius of 100.
    EXPECT_EQ(Widgets().HitTest({1050, 630})->Name(), "Sheet");
    // Sheet reaches this far, but Window clips it at 200 from the centre.
    EXPECT_EQ(Widgets().HitTest({1200, 540})->Name(), "Floor");
    // Disc covers Sheet's centre, so TouchPoint has to find a spot that is free.
    EXPECT_EQ(Widgets().HitTest(Widgets().TouchPoint(NodeAt("Sheet")).value())->Name(), "Sheet");
    EXPECT_FALSE(Widgets().TouchPoint(NodeAt("Ghost")));
    EXPECT_TRUE(Widgets().IsShown(NodeAt("Ghost")));
    EXPECT_FALSE(Widgets().IsShown(NodeAt("Flat")));

    NodeAt("Ghost").SetName("Disc");
    EXPECT_TRUE(Widgets().FindShown("Screen/Disc")->Get<Graphic>()->roundHitArea);
    EXPECT_FALSE(Widgets().FindShown("Window/Disc"));
}

}  // namespace
}  // namespace Dunvark
