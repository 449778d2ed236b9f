/*
 * Tests how keys and the mouse act as fingers on the widgets of a touch interface. The fixture
 * writes a key map and a template, instantiates the template, and turns the touches of each frame
 * into a short text such as "Fire down;". A test sends input, runs one frame through Press,
 * Release or Frame, and compares that text. Because the mouse starts out captured, a finger
 * already rests on the Pad when each test begins.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetSystem.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

// The Pad fills the canvas and lies beneath the other touch areas. Cannon and Aiming start
// inactive, which the tests for Space and X depend on.
constexpr std::string_view Hud = R"({"components": {"Canvas": {}, "OpacityGroup": {}}, "children": [
  {"name": "Pad", "components": {"Rect": {"anchor": "Stretch"}, "TouchArea": {}}},
  {"name": "Fire", "components": {"Rect": {"size": 200}, "TouchArea": {}}},
  {"name": "Cannon", "active": false, "components": {"Rect": {"size": 100, "position": [300, 0]}, "TouchArea": {}}},
  {"name": "Aim", "components": {"Rect": {"size": 100, "position": [500, 0]}, "TouchArea": {}}},
  {"name": "Hint", "components": {"Text": {}, "KeyHint": {"widget": "Pause"}}},
  {"name": "Aiming", "active": false, "components": {"Rect": {"size": 10}}},
  {"name": "Pause", "components": {"Rect": {"size": 100, "position": [-800, 400]}, "TouchArea": {}}},
  {"name": "Stick", "components": {"Rect": {"size": 200, "position": [-600, -300]}, "TouchArea": {}}}]})";

// Space lists two widgets and presses whichever is live. Z and X differ only in onMark, which
// names the node that shows whether the toggle is on.
constexpr std::string_view Keys = R"({
  "buttons": [{"key": "Mouse Left", "widgets": ["Fire"], "style": "ClickAndHold"},
              {"key": "Space", "widgets": ["Fire", "Cannon"]},
              {"key": "Z", "widgets": ["Aim"], "style": "ToggleHold"},
              {"key": "X", "widgets": ["Aim"], "style": "ToggleHold", "onMark": "Aiming"},
              {"key": "Escape", "widgets": ["Pause"], "style": "Tap", "label": "Esc"}],
  "sticks": [{"widgets": ["Stick"], "rimKey": "Left Shift", "walkRadius": 0.03, "rimRadius": 0.06}],
  "looks": [{"widgets": ["Pad"], "sensitivity": 2}]})";

class TouchStandInTest : public EngineTest {
protected:
    void SetUp() override {
        WriteAsset("Settings/Desktop.keymap.json", Keys);
        WriteAsset("Hud.template.json", Hud);
        hud = Instantiate(*Assets().Require<Template>("Hud"));
        ASSERT_EQ(Frame(), "Pad down;");  // beside the button that covers its middle
    }

    /// Runs a frame, and tells what its fingers did to the widgets that they went down on.
    std::string Frame() {
        RunFrames(1);
        std::string story;
        for (const TouchEvent& touch : Input().Touches()) {
            // The name is noted when the finger goes down, since by a later event it may have
            // moved away or the widget may be hidden. A finger must therefore always go down on
            // some widget in these tests.
            if (touch.phase == TouchPhase::Down) pressed_[touch.id] = Widgets().HitTest(touch.position)->Name();
            // Indexed by the phase, so the order must match that of TouchPhase.
            const std::string deeds[] = {"down", fmt::format("by {:.0f},{:.0f}", touch.delta.x, touch.delta.y), "up",
                                         "cancel"};
            story += fmt::format("{} {};", pressed_[touch.id], deeds[static_cast<int>(touch.phase)]);
        }
        return story;
    }
    std::string Press(Key key) {
        Input().SendKey(key, true);
        return Frame();
    }
    std::string Release(Key key) {
        Input().SendKey(key, false);
        return Frame();
    }

    Ref<Node> hud;

private:
    std::map<int, std::string> pressed_;
};

TEST_F(TouchStandInTest, AKeyHoldsWhicheverWidgetIsLiveAndNeedsAFreshPress) {
    EXPECT_EQ(Press(Key::Space), "Fire down;");
    EXPECT_TRUE(Input().IsHeld(Key::Space));
    hud->Find("Fire")->SetActive(false);
    hud->Find("Cannon")->SetActive(true);
    // Hiding the button cancels its finger, but the held key does not move on to Cannon until it
    // is pressed anew.
    EXPECT_EQ(Frame(), "Fire cancel;");
    EXPECT_EQ(Release(Key::Space), "");
    EXPECT_EQ(Press(Key::Space), "Cannon down;");
    EXPECT_EQ(Release(Key::Space), "Cannon up;");
}

TEST_F(TouchStandInTest, PressStyles) {
    // One click comes first, then a second finger that stays down. It ends in a cancel, so the
    // widget does not see a second click.
    EXPECT_EQ(Press(Key::MouseLeft), "Fire down;Fire up;Fire down;");
    EXPECT_EQ(Release(Key::MouseLeft), "Fire cancel;");
    EXPECT_EQ(Press(Key::Z), "Aim down;Aim up;");
    // Without a mark, letting go always taps again to switch the toggle off.
    EXPECT_EQ(Release(Key::Z), "Aim down;Aim up;");
    EXPECT_EQ(Press(Key::X), "Aim down;Aim up;");
    EXPECT_EQ(Release(Key::X), "") << "the mark says that the toggle is off already";
    EXPECT_EQ(Press(Key::Escape), "Pause down;Pause up;");
    // The key was used up by its widget, so other code does not see it as pressed.
    EXPECT_FALSE(Input().WasPressed(Key::Escape));
}

TEST_F(TouchStandInTest, KeysWalkAndRunTheStick) {
    EXPECT_EQ(Press(Key::W), "Stick down;Stick by 0,40;");
    // The stick is already at 40, and the rim is twice as far out, so it moves by another 40 to
    // 80.
    EXPECT_EQ(Press(Key::LeftShift), "Stick by 0,40;");
    // The diagonal keeps the length of 80, which puts the stick at about (57, 57). From (0, 80)
    // that is a move of 57, -23.
    EXPECT_EQ(Press(Key::D), "Stick by 57,-23;");
    Input().SendFocus(false);
    EXPECT_EQ(Frame(), "Pad cancel;Stick cancel;");
    EXPECT_FALSE(Input().IsMouseCaptured());
}

TEST_F(TouchStandInTest, TheMouseLooksWhileCapturedAndIsAFingerOtherwise) {
    Input().SendMouseMove({3000, -5});
    // The sensitivity of 2 doubles both parts of the movement.
    EXPECT_EQ(Frame(), "Pad by 6000,-10;");
    // Holding this key frees the mouse, so its button now presses what lies under the pointer,
    // Aim, instead of Fire.
    EXPECT_EQ(Press(Key::LeftAlt), "Pad cancel;");
    Input().SendMousePosition(Widgets().TouchPoint(*hud->Find("Aim")).value());
    EXPECT_EQ(Press(Key::MouseLeft), "Aim down;");
    EXPECT_EQ(Release(Key::MouseLeft), "Aim up;");
    EXPECT_EQ(Release(Key::LeftAlt), "Pad down;");

    // The whole interface stops taking touches, so W finds no stick and the looking finger is
    // lifted.
    hud->Get<OpacityGroup>()->takesTouches = false;
    EXPECT_EQ(Press(Key::W), "Pad cancel;");
    EXPECT_FALSE(Input().IsMouseCaptured());
}

TEST_F(TouchStandInTest, ARealFingerTakesOverFromTheMouse) {
    const Ref<Text> hint = hud->Find("Hint")->Get<Text>();
    EXPECT_EQ(hint->text, "Esc");
    Input().SendTouch(0, TouchPhase::Down, {5, 5});
    // The first event is the real finger and the second is the looking finger that gives way to
    // it. The key hint goes blank as well.
    EXPECT_EQ(Frame(), "Pad down;Pad cancel;");
    EXPECT_EQ(hint->text, "");
    EXPECT_FALSE(Input().IsMouseCaptured());
}

}  // namespace
}  // namespace Dunvark
