#pragma once

#include "Engine/Character/MouseLook.h"

namespace Dunvark {

class PlayerRootDataBind;
class WeaponBase;
struct SettingSaveData;

/// The soldier's look, at the speed that the settings give for his aim and sight. Pairs are (pitch, yaw) in degrees.
class MyMouseLook : public MouseLook {
public:
    float basicSensitivity = 1.5f;
    float sensitivityScale = 0.85f;
    float aimSensitivity = 0.5f;
    bool useSmoothLook = true;
    float lookSmoothTime = 0.01f;  ///< s

    Vec2 lookAngles{0};
    Vec2 lastMouseMovement{0};  ///< what the player himself turned in the last look step

    /// 1 for what is not a number, and never negative.
    static float EnsureValidSensitivity(float value);

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void LookRotation(CharacterMotor& motor, Node& camera) override;

    /// Looks level, along the yaw of `euler`.
    void SetAngle(Vec3 euler);
    void AddLookAngles(Vec2 angles) { lookAngles += angles; }
    void RefreshSensitivityCache(const SettingSaveData& settings);
    void OnSettingDataSaved(const SettingSaveData& saved) { RefreshSensitivityCache(saved); }

private:
    float LookScale() const;
    float SightSensitivity(const WeaponBase& weapon) const;
    Vec2 Smoothed(Vec2 turn);
    void FaceYaw() const;

    Ref<PlayerRootDataBind> rootDataBind;
    float globalSensitivity = 1;
    float notAimSensitivity = 1;
    float mulx1AimSensitivity = 1;
    float mulx2AimSensitivity = 1;
    float mulx6AimSensitivity = 1;
    Vec2 smoothedLookAngles{0};
    Vec2 lookVelocity{0};
};

}  // namespace Dunvark
