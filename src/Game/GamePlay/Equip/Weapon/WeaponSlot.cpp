/*
 * Loads the saved loadout, puts the weapons into the player's hands and switches between them.
 * OnCreate reads four saved names, and each slot then goes by itself from LoadWeapon to
 * SpawnWeapon, or through ReplaceUnknownWeapon when its name leads to no weapon. Loading is
 * asynchronous, so weaponSrcList fills in the order of arrival and nowUsingWeapon is null until
 * the weapon of the current slot has spawned. A switch runs through ChangeWeapon and, after a
 * delay, DrawWeapon. Other parts of the game learn of weapons and ammunition through Dispatcher
 * events.
 */
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/CheckRayHitEnemyMark.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

namespace {

// The position here is the slot index that names_, weaponSlotIdx and SpecialSlotIdx use, so the
// order must not change.
constexpr WeaponIndexType SlotTypes[] = {WeaponIndexType::MainWeapon, WeaponIndexType::AssistWeapon,
                                         WeaponIndexType::ExplosiveWeapon, WeaponIndexType::SpecialWeapon};

// Seconds from the start of a switch until the old weapon is hidden and the new one drawn.
constexpr float TakeInSeconds = 0.3f;
// Seconds from the draw until the new weapon stops counting as changing, so a whole switch takes
// 0.3 + 0.4 = 0.7 s.
constexpr float TakeOutSeconds = 0.4f;
constexpr float ChangeVolume = 0.5f;

}  // namespace

REGISTER_COMPONENT(WeaponSlot);

void WeaponSlot::DeclareFields(Fields& fields) {
    FIELD(maxThrowGrenadeCount);
    FIELD(SpecialWeaponCDTime);
}

void WeaponSlot::OnCreate() {
    // OnFrame uses this without a null check, so the component has to be disabled when there is
    // none.
    rootDataBind = GetNode().GetInParents<PlayerRootDataBind>();
    // Arms without a player, as in the model viewer, carry nothing.
    if (!rootDataBind) return SetEnabled(false);
    curThrowGrenadeCount = maxThrowGrenadeCount;
    std::ranges::transform(SlotTypes, names_.begin(), &SaveHelper::GetEquipedWeaponName);
    for (int slotIdx = 0; slotIdx <= SpecialSlotIdx; ++slotIdx) LoadWeapon(slotIdx);
}

// The first event repeats the current weapon for listeners, and carries null while none has
// spawned. The three handlers are in WeaponSlotThrows.cpp.
void WeaponSlot::OnEnable() {
    Dispatcher::TriggerEvent(EventCode::OnSetCurUseWeapon, nowUsingWeapon, false);
    listeners_.Add(EventCode::OnTryUseGrenade, this, &WeaponSlot::OnTryUseGrenade);
    listeners_.Add(EventCode::OnThrowGrenadeSuccess, this, &WeaponSlot::OnThrowGrenadeSuccess);
    listeners_.Add(EventCode::OnTryUseSpecialWeapon, this, &WeaponSlot::OnTryUseSpecialWeapon);
}

// Announces the starting count; later events come only with a throw or a refill.
void WeaponSlot::OnStart() { Dispatcher::TriggerEvent(EventCode::OnGrenadeCountChange, curThrowGrenadeCount); }

void WeaponSlot::OnFrame() { CheckRayHitEnemyMark::CheckIsRayCheckHitEnemyFlag(rootDataBind->weaponCam); }

// Removing the listeners here pairs with OnEnable, which adds them again each time; without it,
// they would pile up.
void WeaponSlot::OnDisable() {
    isThrowingGrenade = false;
    listeners_.RemoveAll();
}

// Both values are static and outlive this component, so without the reset the next loadout would
// start with the old cooldown share and a pressed repair button.
void WeaponSlot::OnDestroy() {
    SpecialWeaponCDProgress = 0;
    JoystickRight::IsPressVehicleFixBtn = false;
}

// The items that are used rather than held. OnTryUseSpecialWeapon compares the same names; an item
// missing here would be loaded as a weapon and, lacking a WeaponBase, be replaced by the slot's
// default.
bool WeaponSlot::IsSpecialWeapon(std::string_view name) {
    return name == "AmmoBox" || name == "HpBox" || name == "Hook" || name == "VehicleFix";
}

void WeaponSlot::LoadWeapon(int slotIdx) {
    // The special slot mostly holds an item, which is never in the hands.
    if (slotIdx == SpecialSlotIdx && (names_[slotIdx].empty() || IsSpecialWeapon(names_[slotIdx]))) return;
    const auto onLoaded = [this, slotIdx](const AssetRef<Template>& source) {
        // A template that loads but carries no WeaponBase counts as unknown too, since SpawnWeapon
        // relies on that component.
        if (source && source->Prototype().Get<WeaponBase>()) return SpawnWeapon(slotIdx, *source);
        ReplaceUnknownWeapon(slotIdx);
    };
    ResMgr::Instance().LoadAsync<Template>(ResMgr::GetPlayerFpWeaponPrefabPath(names_[slotIdx]), onLoaded, *this);
}

void WeaponSlot::ReplaceUnknownWeapon(int slotIdx) {
    Log::Warning("The saved weapon \"{}\" does not exist", names_[slotIdx]);
    const std::string fallback = SaveHelper::GetDefaultWeaponName(SlotTypes[slotIdx]);
    // std::exchange returns the old name. If that was already the default, the default itself
    // cannot be loaded, and trying again would go on forever; the slot then stays empty. The saved
    // loadout is not changed.
    if (std::exchange(names_[slotIdx], fallback) != fallback) LoadWeapon(slotIdx);
}

void WeaponSlot::SpawnWeapon(int slotIdx, const Template& source) {
    // A weapon reads its data when it is created, which waits for as long as the player is hidden.
    if (!GetNode().IsActive()) {
        // Only the index is kept, because the template is borrowed from the load callback.
        // LoadWeapon fetches it again, and this repeats until the node is active.
        After(*this, 0, [this, slotIdx] { LoadWeapon(slotIdx); });
        return;
    }
    const Ref<Node> model = Instantiate(source, &GetNode());
    model->SetName(names_[slotIdx]);
    ToolKit::ResetTrans(model);
    const Ref<WeaponBase> weapon = model->Get<WeaponBase>();
    // GetWeapon finds weapons by this index, as the position in weaponSrcList depends on which
    // load finished first.
    weapon->weaponSlotIdx = slotIdx;
    weaponSrcList.push_back(weapon);
    Dispatcher::TriggerEvent(EventCode::OnWeaponInfoChange, weapon);
    // Only the weapon of the current slot stays visible; the others wait inactive until DrawWeapon
    // activates them.
    if (slotIdx == weaponSlotIdx) {
        SetCurUsingWeapon(weapon);
    } else {
        model->SetActive(false);
    }
}

Ref<WeaponBase> WeaponSlot::GetWeapon(int targetWeaponSlotIdx) const {
    const auto found = std::ranges::find(weaponSrcList, targetWeaponSlotIdx, &WeaponBase::weaponSlotIdx);
    return found == weaponSrcList.end() ? nullptr : *found;
}

// Null is ignored, so the former weapon stays current. The member is set before the events, so
// that a listener asking for the current weapon gets the new one. The arms take their animations
// from the weapon, hence the new controller.
void WeaponSlot::SetCurUsingWeapon(Ref<WeaponBase> weapon) {
    if (!weapon) return;
    nowUsingWeapon = weapon;
    Dispatcher::TriggerEvent(EventCode::OnWeaponInfoChange, weapon);
    Dispatcher::TriggerEvent(EventCode::OnSetCurUseWeapon, weapon, false);
    rootDataBind->playerFpAnimator->SetController(weapon->runtimeArmAnmtCtler);
}

// Refuses a switch while the hands are busy, to the slot already held, or to one without a spawned
// weapon. weaponSlotIdx keeps its old value until DrawWeapon runs.
void WeaponSlot::ChangeWeapon(int targetWeaponSlotIdx) {
    if (!nowUsingWeapon || nowUsingWeapon->isSwitchingAttachment || nowUsingWeapon->isChangingWeapon) return;
    if (isThrowingGrenade || targetWeaponSlotIdx == weaponSlotIdx || !GetWeapon(targetWeaponSlotIdx)) return;
    SoundMgr::Instance().PlaySfx("ChangeWeapon", ChangeVolume);
    Dispatcher::TriggerEvent(EventCode::OnChangeWeaponCancelAim);
    nowUsingWeapon->ChangeWeapon();
    // Timers, because routines would stop if he boarded a vehicle now, and leave the weapon changing for good.
    After(*this, TakeInSeconds, [this, targetWeaponSlotIdx] { DrawWeapon(targetWeaponSlotIdx); });
}

// The old weapon must be hidden first, as SetCurUsingWeapon overwrites nowUsingWeapon. The new one
// is activated before its take-out animation is played.
void WeaponSlot::DrawWeapon(int slotIdx) {
    ToolKit::Deactivate(nowUsingWeapon);
    weaponSlotIdx = slotIdx;
    const Ref<WeaponBase> weapon = GetWeapon(slotIdx);
    ToolKit::Activate(weapon);
    SetCurUsingWeapon(weapon);
    weapon->PlayTakeOutWeaponAnimation();
    // A weapon on its first draw is not changing, and may be on its way out again before this time is up.
    if (weapon->isChangingWeapon) After(weapon, TakeOutSeconds, [weapon] { weapon->isChangingWeapon = false; });
}

// Compares the reserve alone: with a total of 120 and a magazine of 30, a reserve of 90 is full
// however many rounds are loaded. The special slot is left out, and at least one grenade must be
// in hand.
bool WeaponSlot::IsAllEquipedWeaponsAmmoFull() const {
    return curThrowGrenadeCount > 0 && std::ranges::all_of(weaponSrcList, [](const Ref<WeaponBase>& weapon) {
               return weapon->weaponSlotIdx == SpecialSlotIdx ||
                      weapon->curTotalBullets >=
                          weapon->weaponProperty->maxTotalBullets - weapon->weaponProperty->maxMag;
           });
}

void WeaponSlot::RefillAllEquipedWeaponsAmmo() {
    for (const Ref<WeaponBase>& weapon : weaponSrcList) {
        const WeaponPropertySObj& data = *weapon->weaponProperty;
        if (data.weaponIndexType != WeaponIndexType::ExplosiveWeapon) {
            // The total includes the magazine, so with 10 of 120 rounds loaded the reserve becomes
            // 110.
            weapon->curTotalBullets = std::max(0, data.maxTotalBullets - weapon->curMag);
        } else if (weapon->curTotalBullets < std::max(1, data.maxTotalBullets - 1)) {
            // Explosives gain one round per refill, up to one below the total but at least 1: a
            // total of 5 stops at 4 in reserve, a total of 1 at 1.
            ++weapon->curTotalBullets;
        }
        Dispatcher::TriggerEvent(EventCode::OnWeaponInfoChange, weapon);
    }
    curThrowGrenadeCount = maxThrowGrenadeCount;
    Dispatcher::TriggerEvent(EventCode::OnGrenadeCountChange, curThrowGrenadeCount);
}

}  // namespace Dunvark
