/*
 * Sends touches through a small widget tree and reads the result from InputMgr, as the game's
 * controls would. The fixture builds the HUD from JSON and then connects each touch area's pointer
 * events to the matching joystick component. Soldier and vehicle sticks write to separate values,
 * so the tests also check that one leaves the other at rest. Look input is read in both the frame
 * and the late frame step, since each must see the same drag.
 */
#include "Engine/Widgets/PointerTrigger.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/WidgetTest.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/JoytickPad.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark {
namespace {

/// Sums the look input as each kind of step sees it.
struct LookReader : Component {
    void OnFrame() override { early += InputMgr::Instance().GetMouseHorizontalValue(); }
    void OnLateFrame() override { late += InputMgr::Instance().GetMouseHorizontalValue(); }

    float early = 0;
    float late = 0;
};
REGISTER_COMPONENT(LookReader);

class TouchControlsTest : public WidgetTest {
protected:
    TouchControlsTest() {
        input.UseMobileJoyStick = true;
        Show(R"({"name": "Hud", "components": {"LookReader": {}, "JoystickLeft": {}, "JoystickRight": {}}, "children": [
          {"name": "rectSoldierUIAlphaBg", "components": {"Rect": {"anchor": "Stretch"}}, "children": [
            {"name": "Look", "components": {"TouchArea": {}, "PointerTrigger": {}}},
            {"name": "rectRightJoystick", "children": [{"name": "rectRightStick"}]},
            {"name": "rectRightBtnBg", "children": [{"name": "btnShot"}]},
            {"name": "rectLeftJoyStickOffset", "components": {"TouchArea": {}, "PointerTrigger": {},
              "Rect": {"anchor": "BottomLeft", "pivot": [0.5, 0.5], "size": [600, 600]}},
             "children": [{"name": "imgLeftJoystick", "children": [{"name": "imgLeftStick"}]}]}]}]})");
        // The nodes must exist before they are routed, because Route looks up the trigger by name
        // and takes a reference to the control.
        Route("rectLeftJoyStickOffset", Get<JoystickLeft>("Hud"), &JoystickLeft::OnStickPointerDown,
              &JoystickLeft::OnDragStick, &JoystickLeft::OnStickyPointerUp);
        Route("Look", Get<JoystickRight>("Hud"), &JoystickRight::OnStickyPointerDown, &JoystickRight::Move,
              &JoystickRight::OnStickyPointerUp);
    }

    void Route(std::string_view area, auto& control, auto down, auto drag, auto up) {
        PointerTrigger& trigger = Get<PointerTrigger>(area);
        // bind_front fixes the control as the object of the member function, leaving the pointer
        // event as the remaining argument. The control is also passed to Connect on its own.
        trigger.On(PointerAction::Down).Connect(control, std::bind_front(down, &control));
        trigger.On(PointerAction::Drag).Connect(control, std::bind_front(drag, &control));
        trigger.On(PointerAction::Up).Connect(control, std::bind_front(up, &control));
    }

    InputMgr& input = InputMgr::Instance();
};

TEST_F(TouchControlsTest, TheFirstFingerOwnsTheStick) {
    Touch(TouchPhase::Down, {200, 200});
    Touch(TouchPhase::Move, {275, 200});
    // The stick is measured from where the finger went down: 75 of a reach of 150 gives 0.5, not
    // yet enough to run.
    EXPECT_FLOAT_EQ(input.GetHorizontalInput(), 0.5f);
    EXPECT_FALSE(input.GetKey_Run());
    Touch(TouchPhase::Move, {650, 200});
    // A second finger lands, drags and lifts inside the same area; none of this may move or
    // release the stick held by finger 0.
    Touch(TouchPhase::Down, {400, 400}, 1);
    Touch(TouchPhase::Move, {400, 500}, 1);
    Touch(TouchPhase::Up, {400, 500}, 1);
    // The finger is 450 away from its start, but the raw value stops at the reach of 150.
    EXPECT_FLOAT_EQ(input.GetHorizontalRawInput(), 150);
    EXPECT_TRUE(input.GetKey_Run());
    EXPECT_EQ(input.GetHorizontalInput_Vehicle(), 0);
    Touch(TouchPhase::Up, {650, 200});
    EXPECT_FALSE(input.GetAnyMovementKey());
    // On release the knob goes back to the middle of its 600 by 600 area, not to where the finger
    // first touched.
    EXPECT_EQ(Middle("imgLeftStick"), Vec2(300, 300));
}

TEST_F(TouchControlsTest, EveryStepReadsASteadyDragOnce) {
    Touch(TouchPhase::Down, {1000, 500});
    for (const float x : {1010, 1020, 1030}) Touch(TouchPhase::Move, {x, 500});
    // The finger rests for three frames, which must add nothing to either sum.
    RunFrames(3);
    // The last move is sent directly ahead of the release, so its 10 units must still be counted
    // although the finger is already up.
    Input().SendTouch(0, TouchPhase::Move, {1040, 500});
    Touch(TouchPhase::Up, {1040, 500});
    RunFrames(3);
    // The drag covers 40 units in all, and 2.8 is 0.07 for each. Reading a move twice or dropping
    // one would change the sum by 0.7.
    EXPECT_FLOAT_EQ(Get<LookReader>("Hud").early, 2.8f);
    EXPECT_FLOAT_EQ(Get<LookReader>("Hud").late, 2.8f);
}

TEST_F(TouchControlsTest, VehicleControlsKeepTheirOwnState) {
    WriteAsset("Vehicle.template.json", R"({"components": {"Canvas": {"sortOrder": 1}, "TouchAreaPad": {},
        "JoytickPad": {"rectStickRoot": "#Root", "rectStickBottom": "#Base", "rectStickDot": "#Knob"}}, "children": [
      {"name": "rectRightJoystickVehicle", "children": [{"name": "rectRightStickVehicle"}]},
      {"name": "Root", "components": {"TouchArea": {}, "PointerTrigger": {}, "Rect": {"size": [400, 400]}}, "children": [
        {"name": "Base", "components": {"Rect": {}}, "children": [{"name": "Knob", "components": {"Rect": {}}}]}]}]})");
    // The names starting with # in the template point the pad's fields at nodes within it, so the
    // pad is ready for routing once instantiated.
    Instantiate(*Assets().Require<Template>("Vehicle"));
    Route("Root", Get<JoytickPad>("Vehicle"), &JoytickPad::OnStickPointerDown, &JoytickPad::OnDragStick,
          &JoytickPad::OnStickyPointerUp);
    const Vec2 middle = Middle("Root");
    Touch(TouchPhase::Down, middle);
    // Down 75 of a reach of 150 gives -0.5. The drag points about 51 degrees below the right,
    // which falls in the down-right one of eight sectors.
    Touch(TouchPhase::Move, middle + Vec2(60, -75));
    EXPECT_FLOAT_EQ(input.GetVerticalInput_Vehicle(), -0.5f);
    EXPECT_EQ(JoytickPad::GetCurrent8WayDirection(), JoystickDirection::DownRight);
    // The soldier's movement keys stay up while the vehicle stick is held.
    EXPECT_FALSE(input.GetAnyMovementKey());

    Get<TouchAreaPad>("Vehicle").TankShotPress();
    EXPECT_FALSE(Maruvel::Dravik::Key_Bindings_CS::IsFireButtonPressing) << "no tank is driven";
}

TEST_F(TouchControlsTest, HidingTheControlsLetsGoOfEverything) {
    Touch(TouchPhase::Down, {200, 200});
    Touch(TouchPhase::Move, {200, 300});
    Get<JoystickRight>("Hud").ShotPress({});
    EXPECT_TRUE(input.GetKey_ForwardMove() && input.GetKey_Fire());
    // No Up event is sent, so switching off the node has to release both the stick and the fire
    // button by itself.
    NodeAt("Hud").SetActive(false);
    EXPECT_FALSE(input.GetKey_ForwardMove() || input.GetKey_Fire());
}

}  // namespace
}  // namespace Dunvark
