/*
 * Turns the soldier's touch buttons into two kinds of output: static flags that are polled, such
 * as IsFire, and events sent through Dispatcher for single actions such as a reload. Looking
 * around is left to LookPadBase, and running is read off the left stick.
 */
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/PointerHandler.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"

namespace Dunvark {

REGISTER_COMPONENT(JoystickRight);

void JoystickRight::ResetInputData() {
    // This static hides the base's version, so the look data has to be cleared by an explicit
    // call.
    LookPadBase::ResetInputData();
    IsFire = IsJump = IsAim = IsCrouch = false;
}

bool JoystickRight::IsRun() {
    constexpr float RunDragRatio = 0.975f;
    // The ratio is a squared deflection: 0.98 of the radius gives 0.960 and walks, 0.99 gives
    // 0.980 and runs.
    return JoystickLeft::GetStickDragRatio() >= RunDragRatio;
}

void JoystickRight::DeclareFields(Fields& fields) {
    LookPadBase::DeclareFields(fields);
    FIELD(rightFireBtnFollowFinger);
}

void JoystickRight::OnCreate() {
    Init("rectSoldierUIAlphaBg/rectRightJoystick", "rectRightStick");
    shotButton = &Rect::Of(*GetNode().Find("rectSoldierUIAlphaBg/rectRightBtnBg/btnShot"));
    // Read before a press can move the button, so ShotRelease has a home to return it to.
    shotButtonStartPosX = shotButton->Position().x;
    shotButtonStartPosY = shotButton->Position().y;
}

void JoystickRight::ShotPress(const PointerEvent& event) {
    IsFire = true;
    if (rightFireBtnFollowFinger) shotButton->SetScreenPosition(event.position);
}

void JoystickRight::ShotRelease() {
    IsFire = false;
    if (rightFireBtnFollowFinger) shotButton->SetPosition({shotButtonStartPosX, shotButtonStartPosY});
}

void JoystickRight::ShotClick(const PointerEvent&) { Dispatcher::TriggerEvent(EventCode::OnSingleShotFire); }

void JoystickRight::SetJumpState(bool isJump) {
    IsCrouch = false;
    IsJump = isJump;
}

void JoystickRight::SetAimState() {
    IsAim = !IsAim;
    // The flag has flipped already, so listeners that read IsAim find it matching the event.
    Dispatcher::TriggerEvent(IsAim ? EventCode::OnEnterAim : EventCode::OnExitAim);
}

void JoystickRight::OnCrouch() {
    IsCrouch = !IsCrouch;
    Dispatcher::TriggerEvent(EventCode::OnRunSlide);
}

void JoystickRight::OnUseHook() { Dispatcher::TriggerEvent(EventCode::OnTryUseHook); }

void JoystickRight::OnChangeWeapon(int idx) { Dispatcher::TriggerEvent(EventCode::OnChangeWeapon, idx); }

void JoystickRight::OnReload() { Dispatcher::TriggerEvent(EventCode::OnTryReload); }

}  // namespace Dunvark
