/*
 * Sets up the vehicles' look pad and passes the tank buttons on to Key_Bindings_CS as pressed
 * flags. The look input itself comes from LookPadBase.
 */
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark {

namespace {

using Maruvel::Dravik::Key_Bindings_CS;

void SetTankButton(bool& button, bool pressed) {
    // Releases are filtered like presses, so a button still held when the player stops driving the
    // tank is lifted by ResetTankData, not by the finger.
    if (GameHelper::IsDriveTank_Player()) button = pressed;
}

}  // namespace

REGISTER_COMPONENT(TouchAreaPad);

void TouchAreaPad::ResetTankData() {
    Key_Bindings_CS::IsFireButtonPressing = Key_Bindings_CS::IsStopButtonPressing = false;
}

void TouchAreaPad::OnCreate() { Init("rectRightJoystickVehicle", "rectRightStickVehicle"); }

void TouchAreaPad::TankShotPress() { SetTankButton(Key_Bindings_CS::IsFireButtonPressing, true); }

void TouchAreaPad::TankShotRelease() { SetTankButton(Key_Bindings_CS::IsFireButtonPressing, false); }

void TouchAreaPad::TankBreakPress(const PointerEvent&) { SetTankButton(Key_Bindings_CS::IsStopButtonPressing, true); }

void TouchAreaPad::TankBreakRelease() { SetTankButton(Key_Bindings_CS::IsStopButtonPressing, false); }

}  // namespace Dunvark
