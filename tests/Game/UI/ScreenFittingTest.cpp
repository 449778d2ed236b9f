/*
 * Checks how a panel's anchors follow the safe area of the screen and how the frame rate label
 * settles. The safe area component is either given an area directly or left to notice a changed
 * screen during a frame, so tests run one after each resize or turn.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Display.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/UI/Other/SafeArea.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using ScreenFittingTest = EngineTest;

TEST_F(ScreenFittingTest, ASafeAreaMovesOnlyTheEdgesThatConform) {
    Node& node = world.Create("panel");
    const Rect& panel = Rect::Of(node);
    const Ref<SafeArea> safeArea = node.Add<SafeArea>();
    safeArea->ConformY = false;
    // Anchors are fractions of the screen: 128 / 1280 = 0.1 and 1280 / 1280 = 1. The vertical
    // edges keep 0 and 1, although 72 and 648 would move them if Y conformed.
    safeArea->Apply({{128, 72}, {1280, 648}});
    EXPECT_EQ(panel.Anchors().min, Vec2(0.1f, 0));
    EXPECT_EQ(panel.Anchors().max, Vec2(1, 1));

    // A new size triggers a fit to the screen's own safe area, which replaces the one applied by
    // hand.
    Screen().Resize(1920, 1080);
    RunFrames(1);
    EXPECT_EQ(panel.Anchors().min, Vec2(0, 0));
}

TEST_F(ScreenFittingTest, ASafeAreaFitsAgainWhenTheScreenTurns) {
    Node& node = world.Create("panel");
    Rect& panel = Rect::Of(node);
    node.Add<SafeArea>();
    RunFrames(1);
    const Area fitted = panel.Anchors();
    // Wrong anchors set on purpose serve as a marker: they survive a frame in which nothing
    // changed and are overwritten once the screen turns.
    panel.SetAnchors({Vec2(0.2f), Vec2(0.8f)});
    RunFrames(1);
    EXPECT_EQ(panel.Anchors().min, Vec2(0.2f)) << "nothing changed, so nothing is fitted";

    Screen().Rotate(ScreenOrientation::LandscapeRight);
    RunFrames(1);
    EXPECT_EQ(panel.Anchors().min, fitted.min);
    EXPECT_EQ(panel.Anchors().max, fitted.max);
}

TEST_F(ScreenFittingTest, TheFrameRateSettlesOnTheRealOne) {
    const Ref<Text> label = Instantiate(*Assets().Require<Template>("UI/FpsCounter"))->GetInChildren<Text>();
    // The true rate is 30.5, shown as 30. A hundred frames, a little over three seconds, give the
    // reading time to settle.
    frameSeconds = 1 / 30.5f;
    RunFrames(100);
    EXPECT_EQ(label->text, "FPS：30");
}

}  // namespace
}  // namespace Dunvark
