/*
 * Takes a reload from request to filled magazine. Reload starts a short delay, StartReload then
 * raises the flag and starts WatchReload, and that calls ReloadFinish once the arms' clip is far
 * enough along. InterruptReload can break in at either stage, and rounds move only in
 * ReloadFinish.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponAnimation.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

namespace Dunvark {

namespace {

constexpr float HandReloadDelay = 0.01f;  // s
constexpr float AutoReloadDelay = 0.2f;   // s
/// The share of the arms' reload clip after which the rounds are in.
constexpr float ReloadDoneAt = 0.75f;
constexpr AnimationId IsReloadingParameter = "isReloading";

}  // namespace

bool WeaponBase::CanReload() const {
    // A waiting reload counts as one under way, so repeated requests neither stack up nor restart
    // the delay.
    if (isReloading || isInReloadDelay() || isChangingWeapon || isSwitchingAttachment) return false;
    return curMag != weaponProperty->maxMag && curTotalBullets != 0;
}

void WeaponBase::Reload(bool isHandReload) {
    if (!CanReload()) return;
    reloadDelayEndTimer = After(*this, isHandReload ? HandReloadDelay : AutoReloadDelay, [this] { StartReload(); });
}

void WeaponBase::ReloadOnCurMagZeroAndClickFire() {
    if (curMag <= 0 && !IsHookInUse()) Reload(true);
}

void WeaponBase::ReloadIfDry() {
    if (curMag <= 0 && autoReload && !IsHookInUse()) Reload(false);
}

void WeaponBase::StartReload() {
    PlayReloadSfx();
    EnterReload();
    Dispatcher::TriggerEvent(EventCode::OnWeaponAnimationPlay, WeaponAnimationType::Reload, Ref(&GetNode()));
    // Subclasses that override StartReload, as ShellLoadedWeapon does, run without this watch and
    // fill up in their own way.
    reloadWatch_ = StartRoutine(*this, WatchReload());
}

Routine WeaponBase::WatchReload() {
    // The name is tested first because the arms may need some frames to enter the clip, and until
    // then the time belongs to another state.
    while (CommonMotionState().name != animationName_reload || CommonMotionState().normalizedTime < ReloadDoneAt) {
        co_yield Wait::NextFrame();
    }
    ReloadFinish();
}

void WeaponBase::ReloadFinish() {
    // Limited by the free space and by the reserve: with 12 of 30 loaded and 10 in reserve, 10
    // rounds move, leaving 22 and 0.
    const int rounds = std::min(weaponProperty->maxMag - curMag, curTotalBullets);
    curMag += rounds;
    curTotalBullets -= rounds;
    LeaveReload();
    RaiseInfoChange();
}

void WeaponBase::InterruptReload() {
    // Comes before the test, since isReloading is still false while a request is waiting.
    reloadDelayEndTimer.Cancel();
    if (!isReloading) return;
    // The watch has to stop, or it could still fill the magazine after the interruption.
    reloadWatch_.Stop();
    LeaveReload();
    InterruptReloadCb();
}

void WeaponBase::EnterReload() {
    isReloading = true;
    Dispatcher::TriggerEvent(EventCode::OnEnterReload);
    Arms().SetBool(IsReloadingParameter, true);
}

void WeaponBase::LeaveReload() {
    isReloading = false;
    // The animator keeps this value by itself, so it must be cleared on both ways out, finished or
    // interrupted.
    Arms().SetBool(IsReloadingParameter, false);
}

void WeaponBase::PlayReloadSfx() const {
    if (weaponProperty->reloadSoundClip) SoundMgr::Instance().PlaySfx(weaponProperty->reloadSoundClip);
}

}  // namespace Dunvark
