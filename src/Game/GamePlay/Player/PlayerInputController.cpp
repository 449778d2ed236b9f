/*
 * Passes the player's input on to the weapon in hand, the weapon slot and the grappling hook, all
 * reached through PlayerRootDataBind. Keys are polled each frame, provided that he holds a weapon
 * and the battle is not frozen. With the mobile joystick in use, actions arrive as events too, and
 * both routes meet in DoReload and ChangeWeapon, so the rules about letting go of the hook are the
 * same for either.
 */
#include "Game/GamePlay/Player/PlayerInputController.h"

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/GameMode/BattleFreeze.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/VaultController.h"

namespace Dunvark {

REGISTER_COMPONENT(PlayerInputController);

void PlayerInputController::OnCreate() {
    rootDataBind = GetNode().Get<PlayerRootDataBind>();
    // Decided once, at creation: turning the joystick on later adds no listeners to this
    // component.
    if (!InputMgr::Instance().UseMobileJoyStick) return;
    listeners_.Add(EventCode::OnSingleShotFire, this, &PlayerInputController::OnSingleShotFire);
    listeners_.Add(EventCode::OnTryReload, this, &PlayerInputController::OnReload);
    listeners_.Add(EventCode::OnRunSlide, this, &PlayerInputController::OnTriggerRunSlide);
    listeners_.Add(EventCode::OnTryUseHook, this, &PlayerInputController::OnUseHook);
    listeners_.Add(EventCode::OnChangeWeapon, this, &PlayerInputController::OnChangeWeapon);
    listeners_.Add(EventCode::OnVehicleDriveStateChange, this, &PlayerInputController::OnVehicleDriveStateChange);
}

void PlayerInputController::OnFrame() {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (!weapon || IsBattleFrozen()) return;
    PollWeapon(*weapon);
    PollLoadout();
    PollMeleeAndHook(*weapon);
    if (InputMgr::Instance().GetKeyDown_Pause()) InputMgr::Instance().SetCursorVisible(true);
}

void PlayerInputController::OnDestroy() { listeners_.RemoveAll(); }

void PlayerInputController::ChangeWeapon(int index) {
    // The hook is let go before the slot is asked, even if the index is that of the weapon already
    // held.
    rootDataBind->grapplingHook->CancelHook();
    rootDataBind->weaponSlot->ChangeWeapon(index);
}

void PlayerInputController::PollWeapon(WeaponBase& weapon) {
    const InputMgr& input = InputMgr::Instance();
    // An automatic weapon gets a call on each frame the key is held, the other modes one call per
    // press.
    if (weapon.fireMode == FireMode::Auto ? input.GetKey_Fire() : input.GetKeyDown_Fire()) weapon.Fire();
    // During a reload the flag keeps its last value, so a change of the aim key is taken up once
    // the reload is over.
    if (!weapon.isReloading) weapon.isHoldAimKey = input.GetKey_Aim();
    // Tied to the press for automatic weapons as well, so holding the key does not repeat it.
    if (input.GetKeyDown_Fire()) weapon.ReloadOnCurMagZeroAndClickFire();
    if (input.GetKeyDown_Reload()) DoReload(weapon);
    if (input.GetKeyDown_ChangeFireMode()) weapon.ChangeFireMode();
}

void PlayerInputController::PollLoadout() {
    const InputMgr& input = InputMgr::Instance();
    if (input.GetKeyDown_UseGrenade()) Dispatcher::TriggerEvent(EventCode::OnTryUseGrenade);
    // Keys pressed in the same frame are all obeyed in this order, so with 1 and 3 together the
    // slot is asked for 0 and then for 2.
    if (input.GetKeyDown_ChangeWeapon1()) ChangeWeapon(0);
    if (input.GetKeyDown_ChangeWeapon2()) ChangeWeapon(1);
    if (input.GetKeyDown_ChangeWeapon3()) ChangeWeapon(2);
    if (input.GetKeyDown_ChangeWeapon4()) ChangeWeapon(3);
}

void PlayerInputController::PollMeleeAndHook(WeaponBase& weapon) {
    const InputMgr& input = InputMgr::Instance();
    GrapplingHook& hook = *rootDataBind->grapplingHook;
    if (input.GetKeyDown_MeleeAttack()) {
        hook.CancelHook();
        weapon.MeleeAttack();
    }
    // If both keys go down in one frame, the cancel comes last and wins.
    if (input.GetKeyDown_ShootGrappleHook()) hook.ShootHook();
    if (input.GetKeyDown_CancelGrappleHook()) hook.CancelHook();
}

void PlayerInputController::DoReload(WeaponBase& weapon) {
    GrapplingHook& hook = *rootDataBind->grapplingHook;
    const VaultController& vault = *rootDataBind->vaultController;
    // Settled before the hook is touched, because cancelling may change the answer. A weapon that
    // cannot reload does not cost him his hold.
    const bool leavesHook = hook.GetIsUsingHook() && weapon.CanReload();
    if (leavesHook) hook.CancelHook();
    // Letting go of the hook skips the vault check. Otherwise he must not be climbing, and the
    // vault's hand IK must have faded to zero, so that the left hand is free. If he hangs on the
    // hook and CanReload is false, the hook stays and Reload is still called when the vault check
    // passes.
    if (leavesHook || (!vault.isClimbing && vault.GetVaultOverHandIkWeightIsZero())) weapon.Reload(true);
}

void PlayerInputController::OnSingleShotFire() {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    // Automatic weapons are left to PollWeapon, which fires them while the key is held.
    if (weapon && weapon->fireMode != FireMode::Auto) weapon->Fire();
}

void PlayerInputController::OnReload() {
    if (const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand()) DoReload(*weapon);
}

void PlayerInputController::OnTriggerRunSlide() { rootDataBind->myCharacterController->ReceiveRunSlideInput(); }

void PlayerInputController::OnUseHook() {
    GrapplingHook& hook = *rootDataBind->grapplingHook;
    // One button serves for both shooting and letting go, where the keyboard has a key for each.
    if (hook.GetIsUsingHook()) {
        hook.CancelHook();
    } else {
        hook.ShootHook();
    }
}

void PlayerInputController::OnVehicleDriveStateChange(bool entering) {
    if (entering) rootDataBind->grapplingHook->CancelHook();
}

}  // namespace Dunvark
