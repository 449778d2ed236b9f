#pragma once

#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"

namespace Dunvark {

/// A weapon that is cycled by hand, and loaded one round at each event frame of the arms' looping reload clip.
class ShellLoadedWeapon : public WeaponBase {
public:
    bool CheckCanFire() const override;
    void OnAddOneBulletByAnimationEvent() override;

    bool IsBolt() const;
    /// While the arms play the loading loop.
    virtual bool IsPlayReloadAnimation() const;

private:
    void PlayFireSfx() const override;
    void StartReload() override { EnterReload(); }
    void ReloadFinish() override;
};

class WeaponKar98 : public ShellLoadedWeapon {
public:
    bool CheckCanFire() const override { return ShellLoadedWeapon::CheckCanFire() && !IsPlayFireAnimation(); }
};

class WeaponM590 : public ShellLoadedWeapon {
public:
    /// Also while the arms move into the loading position.
    bool IsPlayReloadAnimation() const override;
    /// A ray for each pellet, each with a spread of its own.
    void InsShotBullets();

private:
    void SpawnBullet() override { InsShotBullets(); }
};

}  // namespace Dunvark
