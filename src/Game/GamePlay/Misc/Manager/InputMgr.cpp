/*
 * Gives gameplay code one set of questions about input and answers them from the touch widgets or
 * from keyboard and mouse, as UseMobileJoyStick says. Touch answers come from the statics of the
 * sticks and pads, so no widget has to be passed in. Soldier and vehicle queries read different
 * widgets on touch but the same axes otherwise. Several one-shot queries read only the keyboard or
 * mouse in both modes, since the touch buttons for such actions send events.
 */
#include "Game/GamePlay/Misc/Manager/InputMgr.h"

#include "Engine/Input/InputState.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/JoytickPad.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"

namespace Dunvark {

void InputMgr::SetCursorVisible(bool cursorVisible) const {
    // With touch controls the cursor is left as it is, neither shown nor locked.
    if (UseMobileJoyStick) return;
    Input().SetCursorVisible(cursorVisible);
    // Visible and locked are always opposites here: a free cursor for menus, a captured one for
    // looking around.
    Input().SetCursorLocked(!cursorVisible);
}

float InputMgr::GetMouseHorizontalValue() const {
    // The touch value is already scaled by the pad's deltaInputSen and is zero in a frame without
    // a drag.
    return UseMobileJoyStick ? JoystickRight::GetDeltaInput().x : Input().Axis("Mouse X");
}

float InputMgr::GetMouseVerticalValue() const {
    return UseMobileJoyStick ? JoystickRight::GetDeltaInput().y : Input().Axis("Mouse Y");
}

float InputMgr::GetHorizontalRawInput() const {
    // On touch this is the knob's offset in canvas units, which can go far beyond 1, so callers
    // should rely on its sign or on zero, not on its size.
    return UseMobileJoyStick ? JoystickLeft::PositionXRaw : Input().RawAxis("Horizontal");
}

float InputMgr::GetVerticalRawInput() const {
    return UseMobileJoyStick ? JoystickLeft::PositionYRaw : Input().RawAxis("Vertical");
}

float InputMgr::GetHorizontalInput() const {
    return UseMobileJoyStick ? JoystickLeft::PositionX : Input().Axis("Horizontal");
}

float InputMgr::GetVerticalInput() const {
    return UseMobileJoyStick ? JoystickLeft::PositionY : Input().Axis("Vertical");
}

float InputMgr::GetMouseHorizontalValue_Vehicle() const {
    // The vehicle pad keeps its own statics, so a drag on the soldier's pad does not turn the
    // vehicle's view.
    return UseMobileJoyStick ? TouchAreaPad::GetDeltaInput().x : Input().Axis("Mouse X");
}

float InputMgr::GetMouseVerticalValue_Vehicle() const {
    return UseMobileJoyStick ? TouchAreaPad::GetDeltaInput().y : Input().Axis("Mouse Y");
}

float InputMgr::GetHorizontalRawInput_Vehicle() const {
    return UseMobileJoyStick ? JoytickPad::PositionXRaw : Input().RawAxis("Horizontal");
}

float InputMgr::GetVerticalRawInput_Vehicle() const {
    return UseMobileJoyStick ? JoytickPad::PositionYRaw : Input().RawAxis("Vertical");
}

float InputMgr::GetHorizontalInput_Vehicle() const {
    return UseMobileJoyStick ? JoytickPad::PositionX : Input().Axis("Horizontal");
}

float InputMgr::GetVerticalInput_Vehicle() const {
    return UseMobileJoyStick ? JoytickPad::PositionY : Input().Axis("Vertical");
}

// There is no dead zone of its own here: on touch the slightest offset of the knob counts as
// movement.
bool InputMgr::GetAnyMovementKey() const { return GetHorizontalRawInput() != 0 || GetVerticalRawInput() != 0; }

bool InputMgr::GetKey_Fire() const {
    return UseMobileJoyStick ? JoystickRight::IsFire : Input().IsHeld(Key::MouseLeft);
}

// The two modes differ: the touch button toggles, so this stays true after the finger lifts, while
// the mouse button has to be held.
bool InputMgr::GetKey_Aim() const { return UseMobileJoyStick ? JoystickRight::IsAim : Input().IsHeld(Key::MouseRight); }

bool InputMgr::GetKey_Jump() const { return UseMobileJoyStick ? JoystickRight::IsJump : Input().IsHeld(Key::Space); }

bool InputMgr::GetKey_Run() const {
    // Touch has no run button; pushing the left stick to its rim takes the place of Shift.
    return UseMobileJoyStick ? JoystickRight::IsRun() : Input().IsHeld(Key::LeftShift);
}

// On touch this is a toggle that a jump or a successful hook also clears; on the keyboard it lasts
// as long as C is held.
bool InputMgr::GetKey_Crouch() const { return UseMobileJoyStick ? JoystickRight::IsCrouch : Input().IsHeld(Key::C); }

bool InputMgr::GetKey_LeftMove() const {
    return UseMobileJoyStick ? JoystickLeft::PositionX < 0 : Input().IsHeld(Key::A);
}

bool InputMgr::GetKey_RightMove() const {
    return UseMobileJoyStick ? JoystickLeft::PositionX > 0 : Input().IsHeld(Key::D);
}

bool InputMgr::GetKey_ForwardMove() const {
    return UseMobileJoyStick ? JoystickLeft::PositionY > 0 : Input().IsHeld(Key::W);
}

bool InputMgr::GetKey_BackMove() const {
    return UseMobileJoyStick ? JoystickLeft::PositionY < 0 : Input().IsHeld(Key::S);
}

// Always false on touch, where a tap on the shot button sends OnSingleShotFire instead.
bool InputMgr::GetKeyDown_Fire() const { return !UseMobileJoyStick && Input().WasPressed(Key::MouseLeft); }

bool InputMgr::GetKeyDown_Vault() const {
    // On touch this follows the held jump flag, so it can be true for many frames in a row, unlike
    // the key press.
    return UseMobileJoyStick ? JoystickRight::IsJump : Input().WasPressed(Key::Space);
}

bool InputMgr::GetKeyDown_Aim() const { return Input().WasPressed(Key::MouseRight); }

// Touch reloads don't pass through here: JoystickRight::OnReload sends OnTryReload.
bool InputMgr::GetKeyDown_Reload() const { return Input().WasPressed(Key::R); }

bool InputMgr::GetKeyDown_Jump() const { return Input().WasPressed(Key::Space); }

bool InputMgr::GetKeyDown_Run() const { return Input().WasPressed(Key::LeftShift); }

bool InputMgr::GetKeyDown_ChangeFireMode() const { return Input().WasPressed(Key::V); }

bool InputMgr::GetKeyDown_ShowChangeAttachmentUI() const { return Input().WasPressed(Key::T); }

bool InputMgr::GetKeyDown_UseGrenade() const { return Input().WasPressed(Key::G); }

bool InputMgr::GetKeyDown_KickAttack() const { return Input().WasPressed(Key::K); }

bool InputMgr::GetKeyDown_ShootGrappleHook() const { return Input().WasPressed(Key::Q); }

bool InputMgr::GetKeyDown_CancelGrappleHook() const { return Input().WasPressed(Key::E); }

// Shares its key with GetKeyDown_CancelGrappleHook, so one press makes both true in the same frame
// and the caller's state has to tell them apart.
bool InputMgr::GetKeyDown_RunSlide() const { return Input().WasPressed(Key::E); }

bool InputMgr::GetKeyDown_Pause() const { return Input().WasPressed(Key::Escape); }

// Pairs with GetKeyDown_Aim for the mouse; on touch the end of aiming is announced by OnExitAim.
bool InputMgr::GetKeyUp_Aim() const { return Input().WasReleased(Key::MouseRight); }

bool InputMgr::GetKeyUp_Run() const { return Input().WasReleased(Key::LeftShift); }

bool InputMgr::GetKeyDown_MeleeAttack() const { return Input().IsHeld(Key::F); }

bool InputMgr::GetKeyDown_ChangeWeapon1() const { return Input().IsHeld(Key::Digit1); }

bool InputMgr::GetKeyDown_ChangeWeapon2() const { return Input().IsHeld(Key::Digit2); }

bool InputMgr::GetKeyDown_ChangeWeapon3() const { return Input().IsHeld(Key::Digit3); }

bool InputMgr::GetKeyDown_ChangeWeapon4() const { return Input().IsHeld(Key::Digit4); }

}  // namespace Dunvark
