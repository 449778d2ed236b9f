#pragma once

#include "Game/GamePlay/Misc/Joystick/LookPadBase.h"

namespace Dunvark {

/// The soldier's look pad and action buttons.
class JoystickRight : public LookPadBase<JoystickRight> {
public:
    static inline bool IsFire = false;    ///< held
    static inline bool IsJump = false;    ///< held
    static inline bool IsAim = false;     ///< toggled
    static inline bool IsCrouch = false;  ///< toggled
    /// Held; written by the HUD and left alone by ResetInputData.
    static inline bool IsPressVehicleFixBtn = false;

    bool rightFireBtnFollowFinger = false;

    static void ResetInputData();
    /// Whether the movement stick is at its rim.
    static bool IsRun();

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    void ShotPress(const PointerEvent& event);
    void ShotRelease();
    void ShotClick(const PointerEvent& event);
    void SetJumpState(bool isJump);
    void SetAimState();
    void CancelAimState() { IsAim = false; }
    void OnCrouch();
    void OnUseHook();
    void OnSuccessUseHook() { IsCrouch = false; }
    void OnChangeWeapon(int idx);
    void OnReload();

private:
    Ref<Rect> shotButton;
    float shotButtonStartPosX = 0;  ///< its home, from its anchors
    float shotButtonStartPosY = 0;
};

}  // namespace Dunvark
