#include "Game/GamePlay/Equip/Weapon/ShellLoadedWeapon.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponKar98);
REGISTER_COMPONENT(WeaponM590);

bool ShellLoadedWeapon::CheckCanFire() const {
    return WeaponBase::CheckCanFire() && !IsBolt() && !IsPlayReloadAnimation();
}

bool ShellLoadedWeapon::IsBolt() const { return ActionState().name == "boltBT"; }

bool ShellLoadedWeapon::IsPlayReloadAnimation() const { return CommonMotionState().name == animationName_reload; }

bool WeaponM590::IsPlayReloadAnimation() const {
    return ShellLoadedWeapon::IsPlayReloadAnimation() || CommonMotionState().name == "reloadOpen";
}

void ShellLoadedWeapon::PlayFireSfx() const {
    SoundMgr::Instance().PlaySfx(weaponProperty->fireSoundClip, weaponProperty->fireSoundVolumeMul);
}

void ShellLoadedWeapon::OnAddOneBulletByAnimationEvent() {
    // The clip may run on a little after an interruption.
    if (!isReloading) return;
    // With the reserve spent the arms still play out the insert that they began, and the reload ends at its event.
    if (curTotalBullets <= 0 || curMag >= weaponProperty->maxMag) return ReloadFinish();
    ++curMag;
    --curTotalBullets;
    PlayReloadSfx();
    if (curMag >= weaponProperty->maxMag) return ReloadFinish();
    RaiseInfoChange();
}

void ShellLoadedWeapon::ReloadFinish() {
    LeaveReload();
    RaiseInfoChange();
}

void WeaponM590::InsShotBullets() {
    for (int pellet = 0; pellet < weaponProperty->singleShotBulletCount; ++pellet) WeaponBase::SpawnBullet();
}

}  // namespace Dunvark
