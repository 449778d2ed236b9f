/*
 * Handles the throws of the loadout: the hand grenade and the item in the special slot. A grenade
 * takes two events: OnTryUseGrenade starts the motion on the held weapon, and
 * OnThrowGrenadeSuccess releases the projectile and lowers the count. The supply boxes go through
 * TryThrowBox, which starts a cooldown and loads the template, and then ThrowBox. Both kinds of
 * use begin with AreHandsFree and share ThrowDirection.
 */
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/LaunchProjectile.h"
#include "Game/GamePlay/Equip/Weapon/SpecialWeaponLogic.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"

namespace Dunvark {

namespace {

/// Added, upwards, to the direction of the view.
constexpr float ThrowLift = 0.3f;

// How long the hands count as busy after the start of a throw, whenever the grenade itself is
// released.
constexpr float GrenadeThrowSeconds = 1;
constexpr float GrenadeReleaseDistance = 0.5f;  // m before the eyes
constexpr float GrenadeImpulse = 30;
constexpr float GrenadeDamage = 150;
constexpr float GrenadeFuseSeconds = 5;

constexpr float BoxImpulse = 5;
constexpr float BoxVolume = 0.75f;
constexpr float AlertVolume = 0.5f;

}  // namespace

// The null check has to come first, as the flags are read from the held weapon. The grappling hook
// and death block the hands as well.
bool WeaponSlot::AreHandsFree() const {
    if (!nowUsingWeapon || isThrowingGrenade) return false;
    if (nowUsingWeapon->isSwitchingAttachment || nowUsingWeapon->isChangingWeapon || nowUsingWeapon->isReloading)
        return false;
    return !rootDataBind->grapplingHook->GetIsUsingHook() && !rootDataBind->playerLogic->IsDead();
}

// A level view gives 1 forwards and 0.3 up, about 17 degrees above the horizon. Normalizing keeps
// the strength of the throw the same for every angle of view.
Vec3 WeaponSlot::ThrowDirection() const {
    return Normalized(rootDataBind->weaponCam->GetNode().Forward() + Axis::Up * ThrowLift);
}

// Takes nothing from the count yet, so a motion that never reaches the release costs no grenade.
void WeaponSlot::OnTryUseGrenade() {
    if (!AreHandsFree() || curThrowGrenadeCount <= 0) return;
    nowUsingWeapon->UseGrenade();
    isThrowingGrenade = true;
    After(*this, GrenadeThrowSeconds, [this] { isThrowingGrenade = false; });
}

// Checks the count again, since this event arrives separately from the start of the throw.
void WeaponSlot::OnThrowGrenadeSuccess() {
    if (curThrowGrenadeCount <= 0) return;
    const Node& eyes = rootDataBind->weaponCam->GetNode();
    const Vec3 direction = ThrowDirection();
    const Ref<LaunchProjectile> grenade = LaunchProjectile::TakeForPlayer(
        GoPoolType::PlayerGrenade, eyes.Position() + eyes.Forward() * GrenadeReleaseDistance, LookRotation(direction));
    // Leaving before the count is lowered means that no grenade is lost when none could be taken.
    if (!grenade) return;
    SoundMgr::Instance().PlaySfx("throw");
    // The settings are written on every throw and before Throw, because a projectile from a pool
    // may still carry those of its last use. This one goes off by its fuse, not on impact.
    grenade->damage = GrenadeDamage;
    grenade->reduceDamageToNonVehicleTarget = false;
    grenade->autoExplodeOnCollision = false;
    grenade->autoExplosionDelay = GrenadeFuseSeconds;
    grenade->Throw(direction, GrenadeImpulse);
    --curThrowGrenadeCount;
    Dispatcher::TriggerEvent(EventCode::OnGrenadeCountChange, curThrowGrenadeCount);
}

// The boxes are thrown from here, while the hook and the repair tool have buttons of their own and
// get only a hint.
void WeaponSlot::OnTryUseSpecialWeapon() {
    if (!AreHandsFree()) return;
    const std::string& item = Weapon4Name();
    if (item == "AmmoBox") TryThrowBox("弹药箱冷却中");
    if (item == "HpBox") TryThrowBox("医疗箱冷却中");
    if (item == "Hook") UIMgr::Instance().Toast("使用右侧抓钩按钮发射抓钩");
    if (item == "VehicleFix") UIMgr::Instance().Toast("靠近受伤载具点击右侧维修按钮进行修复");
}

void WeaponSlot::TryThrowBox(std::string_view cooldownText) {
    if (IsInSpecialWeaponCD) {
        UIMgr::Instance().Toast(cooldownText);
        SoundMgr::Instance().PlayUISound("Alert", AlertVolume);
        return;
    }
    // Set before the template is requested, so that a second press during loading is refused.
    IsInSpecialWeaponCD = true;
    After(*this, SpecialWeaponCDTime, [this] { IsInSpecialWeaponCD = false; }).OnTick([this](float elapsed) {
        // The share falls from 1 to 0: with a cooldown of 30 s, 0.75 is left after 7.5 s.
        SpecialWeaponCDProgress = Clamp01(1 - elapsed / SpecialWeaponCDTime);
    });
    const auto onLoaded = [this](const AssetRef<Template>& source) {
        if (source) ThrowBox(*source);
    };
    ResMgr::Instance().LoadAsync<Template>(ResMgr::GetPlayerFpWeaponPrefabPath(Weapon4Name()), onLoaded, *this);
}

// The template must carry a SpecialWeaponLogic, but its body may be missing, and the box then gets
// no push. The box starts at this node, not before the eyes like a grenade, and position and
// direction are those at the end of loading.
void WeaponSlot::ThrowBox(const Template& source) {
    SoundMgr::Instance().PlaySfx("Use", BoxVolume);
    const Ref<Node> box = Instantiate(source, GetNode().Position(), NoRotation);
    if (const Ref<RigidBody> body = box->Get<SpecialWeaponLogic>()->FlyingRigidbody) {
        body->SetGravity(true);
        body->AddForce(ThrowDirection() * BoxImpulse, Push::Impulse);
    }
}

}  // namespace Dunvark
