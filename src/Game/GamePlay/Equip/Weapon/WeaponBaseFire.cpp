/*
 * Decides whether a shot may leave and carries it out, from recoil and bullet to the events and
 * the reload that may follow. SingleFire asks CheckCanFire, which subclasses can override, then
 * calls SpawnBullet and PlayFireSfx, which they can replace too. Each shot also restarts two
 * delays: one ends the recoil, the other holds isFireOnRunningDelay until UpdateRunningDelay has
 * counted it down.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/BulletHit.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/WeaponRecoil.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"

namespace Dunvark {

namespace {

constexpr float SecondsPerMinute = 60;
/// The share of the take-in and take-out clips during which the muzzle is still out of line.
constexpr float ChangeBlocksFireUntil = 0.6f;

}  // namespace

bool WeaponBase::CheckCanFire() const {
    if (curMag <= 0 || isReloading || isSwitchingAttachment || isChangingWeapon) return false;
    // At 600 shots a minute the gap must exceed 0.1 s. The first shot passes because lastFireTime
    // starts at minus infinity.
    if (Time().Now() - lastFireTime <= SecondsPerMinute / weaponProperty->bulletShotPerMin) return false;
    const PlayingState action = ActionState();
    const bool isChanging = action.name == animationName_takeIn || action.name == animationName_takeOut;
    // Firing opens before the clip ends: a take-out at 0.5 still blocks, one at 0.7 does not.
    if (isChanging && action.normalizedTime <= ChangeBlocksFireUntil) return false;
    return action.name != animationName_throwGrenade && !IsThrowingGrenade();
}

void WeaponBase::SingleFire() {
    // A refused shot still tries a reload, so pulling the trigger on an empty magazine can start
    // one.
    if (!CheckCanFire()) return ReloadIfDry();
    KickRecoil();
    isFireOnRunningDelay = true;
    fireOnRunningDelayTimer = weaponProperty->fireOnRunningDelayTime;
    lastFireTime = Time().Now();
    SpawnBullet();
    --curMag;

    if (muzzleFlashFx) muzzleFlashFx->Play();
    // Aimed and unaimed shots have their own fade time into the same clip.
    const float fade = isAiming ? weaponProperty->aimFireCrossFadeTime : weaponProperty->notAimFireCrossFadeTime;
    Arms().CrossFade(animationName_fireBT, fade, actionLayerIndex());
    PlayFireSfx();

    Dispatcher::TriggerEvent(EventCode::OnWeaponFire, Ref(this));
    // Comes after the round is taken off, so listeners that read curMag see the new count.
    RaiseInfoChange();
    // Catches the last round: curMag has just gone from 1 to 0, and the automatic reload is
    // requested without another pull of the trigger.
    ReloadIfDry();
}

void WeaponBase::KickRecoil() {
    rootDataBind->weaponRecoil->StartRecoil();
    // Without the cancel, the timer of an earlier shot would stop the recoil in the middle of a
    // burst. Now it ends fireRecoilDelayTime after the last shot.
    stopRecoilTimer_.Cancel();
    stopRecoilTimer_ =
        After(*this, weaponProperty->fireRecoilDelayTime, [this] { rootDataBind->weaponRecoil->StopRecoil(); });
}

void WeaponBase::SpawnBullet() {
    // Holds the data and not the weapon: a bullet in flight outlives the player who fired it.
    const auto onHit = [data = weaponProperty](const Hit& hit) { BulletHit::OfPlayer(hit, *data); };
    NormalBulletPoolMgr::Instance().SpawnOneBullet(muzzleBulletPosTrans, isAiming, weaponProperty, onHit,
                                                   rootDataBind->weaponCam, &rootDataBind->GetNode());
}

void WeaponBase::PlayFireSfx() const {
    Sfx3DPoolMgr::Instance().PlaySfx3D(muzzleBulletPosTrans->Position(), weaponProperty, Sfx3DPoolMgr::PlayerPriority);
}

void WeaponBase::UpdateRunningDelay() {
    fireOnRunningDelayTimer = std::max(0.0f, fireOnRunningDelayTimer - Time().Delta());
    // The clamp above yields exactly 0 at the end, so the equality test is reliable.
    if (fireOnRunningDelayTimer == 0) isFireOnRunningDelay = false;
}

void WeaponBase::ChangeFireMode() {
    const std::vector<FireMode>& modes = weaponProperty->supportFireModeList;
    // An empty list would make the modulo below divide by zero.
    if (modes.empty()) return;
    // Wraps around: with three modes, index 2 leads to 0. A start at -1 leads to 0 as well.
    nowSelectFireModeIdx = (nowSelectFireModeIdx + 1) % static_cast<int>(modes.size());
    fireMode = modes[static_cast<size_t>(nowSelectFireModeIdx)];
}

}  // namespace Dunvark
