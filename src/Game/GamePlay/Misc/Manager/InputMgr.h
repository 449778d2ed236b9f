#pragma once

#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

/// One query for each action of the player. GetKey is held, GetKeyDown pressed and GetKeyUp released in this frame.
class InputMgr : public SingletonBase<InputMgr> {
public:
    /// Answer from the on-screen controls instead of the keyboard and mouse.
    bool UseMobileJoyStick = false;

    /// A hidden cursor is locked. Does nothing while the on-screen controls are in use.
    void SetCursorVisible(bool cursorVisible) const;

    float GetMouseHorizontalValue() const;
    float GetMouseVerticalValue() const;
    float GetHorizontalRawInput() const;
    float GetVerticalRawInput() const;
    float GetHorizontalInput() const;
    float GetVerticalInput() const;

    float GetMouseHorizontalValue_Vehicle() const;
    float GetMouseVerticalValue_Vehicle() const;
    float GetHorizontalRawInput_Vehicle() const;
    float GetVerticalRawInput_Vehicle() const;
    float GetHorizontalInput_Vehicle() const;
    float GetVerticalInput_Vehicle() const;

    bool GetAnyMovementKey() const;
    bool GetKey_Fire() const;
    bool GetKey_Aim() const;
    bool GetKey_Jump() const;
    bool GetKey_Run() const;
    bool GetKey_Crouch() const;
    bool GetKey_LeftMove() const;
    bool GetKey_RightMove() const;
    bool GetKey_ForwardMove() const;
    bool GetKey_BackMove() const;
    bool GetKeyDown_Fire() const;
    bool GetKeyDown_Vault() const;

    // Always from the keyboard and mouse.
    bool GetKeyDown_Aim() const;
    bool GetKeyDown_Reload() const;
    bool GetKeyDown_Jump() const;
    bool GetKeyDown_Run() const;
    bool GetKeyDown_ChangeFireMode() const;
    bool GetKeyDown_ShowChangeAttachmentUI() const;
    bool GetKeyDown_UseGrenade() const;
    bool GetKeyDown_KickAttack() const;
    bool GetKeyDown_ShootGrappleHook() const;
    bool GetKeyDown_CancelGrappleHook() const;
    bool GetKeyDown_RunSlide() const;
    bool GetKeyDown_Pause() const;
    bool GetKeyUp_Aim() const;
    bool GetKeyUp_Run() const;

    // Always from the keyboard, and true for as long as the key is held.
    bool GetKeyDown_MeleeAttack() const;
    bool GetKeyDown_ChangeWeapon1() const;
    bool GetKeyDown_ChangeWeapon2() const;
    bool GetKeyDown_ChangeWeapon3() const;
    bool GetKeyDown_ChangeWeapon4() const;
};

}  // namespace Dunvark
