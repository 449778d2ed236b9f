#pragma once

#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Pools/GoPoolType.h"

namespace Dunvark {

class LaunchProjectile;

/// A weapon that fires a pooled projectile at what lies under the crosshair.
class LauncherWeapon : public WeaponBase {
protected:
    /// `speedFactor` multiplies the projectile's own launch speed.
    LauncherWeapon(GoPoolType pool, float speedFactor) : pool_(pool), speedFactor_(speedFactor) {}

    void SpawnBullet() override;
    /// True when the projectile went off at once against what was too near to fly to.
    bool FireAtCrosshair();

private:
    /// At the muzzle, and not yet armed. Empty outside a battle.
    Ref<LaunchProjectile> Spawn() const;

    GoPoolType pool_;
    float speedFactor_;
};

class WeaponEGLM : public LauncherWeapon {
public:
    WeaponEGLM() : LauncherWeapon(GoPoolType::PlayerGrenadeLauncherBullet, SpeedFactor) {}

private:
    static constexpr float SpeedFactor = 1.65f;
};

class WeaponRPG : public LauncherWeapon {
public:
    Ref<Node> RpgReloadBulletTrans;  ///< the rocket that shows on the launcher

    WeaponRPG() : LauncherWeapon(GoPoolType::PlayerRPGBullet, 1) {}

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;

private:
    void SpawnBullet() override;
    void StartReload() override;
    void InterruptReloadCb() override;
};

}  // namespace Dunvark
