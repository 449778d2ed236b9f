/*
 * Sets a weapon up from its data, drives its updates on each frame, and plays the arms' clips for
 * changing, melee and throwing. OnCreate finds the player first, then copies the references from
 * WeaponDataBinder, and then fills the rounds and mounts the sight from weaponProperty. The aim,
 * fire and reload code builds on this state and reaches the shared arms through the helpers at the
 * end. Those helpers need rootDataBind, so they are not for display copies.
 */
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/ScopeCamNode.h"
#include "Game/GamePlay/Equip/Weapon/WeaponAttachmentCtller.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/WeaponRecoil.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

namespace {

constexpr AnimationId ActionLayerId = "ActionLayer";
constexpr AnimationId CommonMotionLayerId = "CommonMotionLayer";

// Cross-fades, in seconds.
constexpr float ChangeFade = 0.05f;
constexpr float MeleeFade = 0.005f;
constexpr float ThrowFade = 0.1f;

/// -1 when the list lacks it.
template <class T>
int IndexOf(const std::vector<T>& list, T value) {
    // Finds the first match, so a value listed twice yields the lower index.
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void WeaponBase::DeclareFields(Fields& fields) {
    FIELD(IsShowCaseModel);
    FIELD(autoReload);
}

void WeaponBase::OnCreate() {
    if (IsShowCaseModel) return;
    rootDataBind = GetNode().GetInParents<PlayerRootDataBind>();
    // Away from a player, as in the model viewer, a weapon is only for show.
    IsShowCaseModel = !rootDataBind;
    // Tested again because the lines above may just have made this a display copy.
    if (IsShowCaseModel) return;

    const WeaponDataBinder& weaponDataBinder = *GetNode().Get<WeaponDataBinder>();
    muzzleBulletPosTrans = weaponDataBinder.muzzleBulletPosTrans;
    muzzleFlashFx = weaponDataBinder.muzzleFlashFx;
    runtimeArmAnmtCtler = weaponDataBinder.runtimeArmAnmtCtler;
    weaponProperty = weaponDataBinder.weaponProperty;
    // Hidden scopes are collected too, so a scope that is not showing now still gets its aim
    // updates.
    scopeCamNodeList = GetNode().GetAllInChildren<ScopeCamNode>(Hidden::Include);

    curMag = weaponProperty->maxMag;
    // maxTotalBullets includes the loaded magazine: with 150 in total and a magazine of 30, the
    // reserve starts at 120.
    curTotalBullets = weaponProperty->maxTotalBullets - curMag;
    fireMode = weaponProperty->fireMode;
    // Becomes -1 if the starting mode is not in the list; ChangeFireMode then steps to index 0.
    nowSelectFireModeIdx = IndexOf(weaponProperty->supportFireModeList, fireMode);
    MountSavedSight();
}

void WeaponBase::MountSavedSight() {
    aimSightType = SaveHelper::GetAimSightAttachmentType(weaponProperty->weaponName);
    // The iron sight is accepted even when the list lacks it, which makes it a valid fallback for
    // a saved sight that this weapon does not support.
    if (aimSightType != AimSightType::IronSight && IndexOf(weaponProperty->supportAimSightTypeList, aimSightType) < 0) {
        Log::Warning("{} does not take the saved sight {}", weaponProperty->weaponName,
                     AimSightRefName::GetAimSightRefName(aimSightType));
        aimSightType = AimSightType::IronSight;
    }
    if (const auto weaponAttachmentCtller = GetNode().GetInChildren<WeaponAttachmentCtller>(Hidden::Include))
        weaponAttachmentCtller->SetAimSight(aimSightType);
}

void WeaponBase::OnFrame() {
    if (IsShowCaseModel) return;
    // Aiming goes first and settles isAiming for this frame, which OtherAimAction and the scopes
    // then read.
    UpdateAimState();
    UpdateAttachmentNode();
    UpdateRunningDelay();
}

void WeaponBase::OnDisable() {
    if (IsShowCaseModel) return;
    // An active timer means that the kick of the last shot has not been stopped yet. It is stopped
    // here, since the timer that would do it is cancelled next.
    if (stopRecoilTimer_.IsActive()) rootDataBind->weaponRecoil->StopRecoil();
    stopRecoilTimer_.Cancel();
    InterruptReload();
}

void WeaponBase::ChangeWeapon() {
    isChangingWeapon = true;
    // Calls off a pending reload as well; otherwise its delay could end and start the reload while
    // the weapon is being put away.
    InterruptReload();
    Arms().CrossFade(animationName_takeIn, ChangeFade, actionLayerIndex());
}

void WeaponBase::PlayTakeOutWeaponAnimation() {
    Arms().CrossFade(animationName_takeOut, ChangeFade, actionLayerIndex());
}

void WeaponBase::MeleeAttack() {
    // A second call during the clip is ignored and does not restart it.
    if (isSwitchingAttachment || ActionState().name == animationName_meleeAttack) return;
    Arms().CrossFade(animationName_meleeAttack, MeleeFade, actionLayerIndex());
}

void WeaponBase::UseGrenade() { Arms().CrossFade(animationName_throwGrenade, ThrowFade, actionLayerIndex()); }

bool WeaponBase::IsPlayFireAnimation() const { return ActionState().name == animationName_fireBT; }

void WeaponBase::RaiseInfoChange() { Dispatcher::TriggerEvent(EventCode::OnWeaponInfoChange, Ref(this)); }

// The animator belongs to the player and not to the weapon, so parameters and layer weights set
// through it outlast a weapon change.
Animator& WeaponBase::Arms() const { return *rootDataBind->playerFpAnimator; }

int WeaponBase::actionLayerIndex() const { return Arms().LayerIndex(ActionLayerId); }

int WeaponBase::commonMotionLayerIndex() const { return Arms().LayerIndex(CommonMotionLayerId); }

PlayingState WeaponBase::ActionState() const { return Arms().CurrentState(actionLayerIndex()); }

PlayingState WeaponBase::CommonMotionState() const { return Arms().CurrentState(commonMotionLayerIndex()); }

bool WeaponBase::IsThrowingGrenade() const { return rootDataBind->weaponSlot->isThrowingGrenade; }

bool WeaponBase::IsHookInUse() const { return rootDataBind->grapplingHook->GetIsUsingHook(); }

}  // namespace Dunvark
