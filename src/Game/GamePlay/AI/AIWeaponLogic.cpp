// What an AI soldier carries: equipping, reloading and changing weapons.
#include "Game/GamePlay/AI/AIWeaponLogic.h"

#include <span>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/WeaponAttachmentCtller.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr std::string_view NormalWeaponNames[] = {"AK105", "Kriss", "M4", "MK14", "P90", "SAF", "SIG555"};
constexpr std::string_view ExplosiveWeaponNames[] = {"EGLM", "RPG"};
// Indexed by difficulty, so the order of the entries must follow the difficulty values.
constexpr int LauncherChanceByDifficulty[] = {30, 40, 50};  // percent

constexpr float ReloadTime = 2.7f;  // s, of a weapon change too
constexpr float PoseFade = 0.1f;    // s
constexpr float SecondsPerMinute = 60;
constexpr float FallbackLauncherShotsPerMin = 30;
constexpr float FallbackGunShotsPerMin = 550;
constexpr int defaultLayer = 0;

std::string_view DrawName(std::span<const std::string_view> names) {
    // With seven names the index must stay within 0 to 6, so this relies on the integer Range
    // leaving out its upper bound. An empty list has no valid index.
    return names[static_cast<size_t>(Rng().Range(0, static_cast<int>(names.size())))];
}

int LauncherChance() {
    const int difficulty = GameHelper::GameDifficulty();
    // A value outside the table, such as -1 or 3, takes the entry of NormalDifficulty instead.
    const bool isKnown = difficulty >= 0 && difficulty < std::ssize(LauncherChanceByDifficulty);
    return LauncherChanceByDifficulty[isKnown ? difficulty : NormalDifficulty];
}

/// Destruction comes after drawing, so it is hidden first.
void Discard(Node& node) {
    node.SetActive(false);
    node.Destroy();
}

}  // namespace

REGISTER_COMPONENT(AIWeaponLogic);

void AIWeaponLogic::SpawnAIWeapon() {
    ClearWeapons();
    // Must follow ClearWeapons, which resets the slot to its defaults. Equip fills in the other
    // fields later and leaves this one alone.
    weapon1.IsInfinityBullets = true;
    LoadWeapon(&AIWeaponLogic::weapon1, DrawName(NormalWeaponNames));
    // When the roll fails, the launcher slot stays empty, IsWeaponValid rejects it, and a change
    // to it is refused.
    if (ToolKit::IsInRange(LauncherChance()))
        LoadWeapon(&AIWeaponLogic::explosiveWeapon, DrawName(ExplosiveWeaponNames));
}

void AIWeaponLogic::ClearWeapons() {
    // All children are discarded, so nothing but weapon models may hang under this node.
    for (const Ref<Node>& model : GetNode().Children()) Discard(*model);
    // Timers stop before the slots are emptied: a reload ending later would read through a
    // WeaponData that is gone, and a change ending later would put the other slot in hand.
    ClearTimer();
    IsChangeWeapon = false;
    FireTimer = 0;
    ClearWeapon(weapon1);
    ClearWeapon(explosiveWeapon);
    inHand_ = &AIWeaponLogic::weapon1;
    // Loads requested earlier carry the old number and are dropped on arrival: one asked for at 1
    // no longer matches once this makes it 2.
    ++equipCount_;
}

void AIWeaponLogic::ClearTimer() {
    reloadTimer.Cancel();
    changeWeaponTimer.Cancel();
}

void AIWeaponLogic::SetWeaponLayer(Node& weaponGo) {
    weaponGo.ForEachNode(Hidden::Include, [](Node& node) { node.SetLayer(defaultLayer); });
}

void AIWeaponLogic::LoadWeapon(Slot slot, std::string_view name) {
    const auto onLoaded = [this, slot, askedAt = equipCount_](const AssetRef<Template>& model) {
        // A failed or outdated load leaves the slot as it is, so a slot whose model never arrives
        // stays invalid.
        if (model && askedAt == equipCount_) Equip(slot, *model);
    };
    ResMgr::Instance().LoadAsync<Template>(ResMgr::GetWeaponModelPrefabPath(name), onLoaded, *this);
}

void AIWeaponLogic::Equip(Slot slot, const Template& model) {
    // Set up before it enters the world, so that its sights never start.
    std::unique_ptr<Node> tree = CopyTree(model.Prototype());
    SetWeaponLayer(*tree);
    // Only the weapon in hand is shown; the other model waits hidden until ChangeWeapon swaps
    // them.
    tree->SetActive(slot == inHand_);
    const Ref<WeaponAttachmentCtller> sights = tree->GetInChildren<WeaponAttachmentCtller>(Hidden::Include);
    ToolKit::Deactivate(sights);

    AIWeaponBase& weapon = this->*slot;
    weapon.WeaponGo = &GetNode().AddChild(std::move(tree));
    weapon.WeaponBinder = weapon.WeaponGo->Get<WeaponDataBinder>();
    weapon.WeaponData = weapon.WeaponBinder ? weapon.WeaponBinder->weaponProperty : nullptr;
    // The magazine starts full. A model without a binder or data gets 0 rounds and never passes
    // IsWeaponValid.
    weapon.CurMag = weapon.WeaponData ? weapon.WeaponData->maxMag : 0;
    if (sights) sights->GetNode().Destroy();
}

void AIWeaponLogic::ChangeMag(Animator& anm, AnimationId reloadAnmClipHash) {
    AIWeaponBase& weapon = this->*inHand_;
    // Calls during a reload or a change, or with a full magazine, do nothing, so repeated calls
    // cannot restart the wait. IsReadyToFire comes first because it also establishes that
    // WeaponData is there to be read.
    if (!IsReadyToFire() || weapon.CurMag >= weapon.WeaponData->maxMag) return;
    anm.CrossFade(reloadAnmClipHash, PoseFade);
    FireTimer = 0;
    weapon.IsReloading = true;
    // The reference is to the slot itself, so the rounds go to the weapon that began the reload.
    // They arrive only at the end; a cancelled reload adds none.
    reloadTimer = After(*this, ReloadTime, [&weapon] {
        weapon.IsReloading = false;
        weapon.CurMag = weapon.WeaponData->maxMag;
    });
}

void AIWeaponLogic::ChangeToBoomWeapon(Animator& anm, AnimationId changeWeaponAnmClipHash) {
    ChangeWeapon(&AIWeaponLogic::explosiveWeapon, anm, changeWeaponAnmClipHash);
}

void AIWeaponLogic::ChangeToNormalWeapon(Animator& anm, AnimationId changeWeaponAnmClipHash) {
    ChangeWeapon(&AIWeaponLogic::weapon1, anm, changeWeaponAnmClipHash);
}

void AIWeaponLogic::ChangeWeapon(Slot slot, Animator& anm, AnimationId changeWeaponAnmClipHash) {
    if (!IsWeaponValid(this->*slot) || !IsCurWeaponValid() || slot == inHand_ || IsChangeWeapon) return;
    // A change breaks off a reload. The cancelled timer can no longer clear IsReloading, so it is
    // cleared by hand; otherwise the old weapon could not fire when taken up again.
    reloadTimer.Cancel();
    (this->*inHand_).IsReloading = false;
    FireTimer = 0;
    IsChangeWeapon = true;
    CurWeapon().WeaponGo->SetActive(false);
    (this->*slot).WeaponGo->SetActive(true);
    anm.CrossFade(changeWeaponAnmClipHash, PoseFade);
    // The models swap at once, but inHand_ follows only when the time is up. Until then CurWeapon
    // still returns the old weapon, and IsChangeWeapon keeps it from firing.
    changeWeaponTimer = After(*this, ReloadTime, [this, slot] {
        inHand_ = slot;
        IsChangeWeapon = false;
    });
}

bool AIWeaponLogic::IsWeaponValid(const AIWeaponBase& weapon) {
    return weapon.WeaponBinder && weapon.WeaponData && weapon.WeaponGo;
}

bool AIWeaponLogic::IsWeaponShotMaxCount(const AIWeaponBase& weapon) {
    // Reloading does not lower HasShotCount, so the limit covers all shots since the slot was
    // filled. With a maxTotalBullets of 3, the weapon is spent after its third shot.
    return IsWeaponValid(weapon) && !weapon.IsInfinityBullets &&
           weapon.HasShotCount >= weapon.WeaponData->maxTotalBullets;
}

bool AIWeaponLogic::IsExplosiveWeaponValid() const {
    return IsWeaponValid(explosiveWeapon) && !IsWeaponShotMaxCount(explosiveWeapon);
}

bool AIWeaponLogic::IsCurWeaponIsExplosive() const {
    // The weapon's data decides, not the slot it sits in.
    return IsCurWeaponValid() && CurWeapon().WeaponData->weaponType == WeaponType::Launcher;
}

float AIWeaponLogic::GetFireRate() const {
    const float shotsPerMin = CurWeapon().WeaponData->bulletShotPerMin;
    // A rate of 600 gives 0.1 s between shots. Without a positive rate, a launcher waits 60 / 30 =
    // 2 s and other weapons 60 / 550, about 0.11 s.
    if (shotsPerMin > 0) return SecondsPerMinute / shotsPerMin;
    return SecondsPerMinute / (IsCurWeaponIsExplosive() ? FallbackLauncherShotsPerMin : FallbackGunShotsPerMin);
}

}  // namespace Dunvark
