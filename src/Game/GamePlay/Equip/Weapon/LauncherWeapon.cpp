/*
 * Fires pooled projectiles from the muzzle towards the point under the middle of the screen. A ray
 * from the weapon camera finds that point, and the projectile either flies there or, if it is too
 * near, explodes on the spot. The rocket launcher also shows and hides the rocket on its model to
 * match shots and reloads.
 */
#include "Game/GamePlay/Equip/Weapon/LauncherWeapon.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/Equip/Weapon/LaunchProjectile.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float AimReach = 300;        // m
constexpr float SkyAimDistance = 100;  // m along a view that meets nothing
constexpr float PointBlank = 1;        // m from the muzzle; nearer than this there is no flight
constexpr float NextRocketSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(WeaponEGLM);
REGISTER_COMPONENT(WeaponRPG);

void LauncherWeapon::SpawnBullet() { FireAtCrosshair(); }

bool LauncherWeapon::FireAtCrosshair() {
    const Ref<LaunchProjectile> projectile = Spawn();
    if (!projectile) return false;
    const Ray view = rootDataBind->weaponCam->ViewportRay(Vec2(0.5f));
    const auto hit = CastRay(view.origin, view.direction, AimReach, weaponProperty->bulletCanHitLayer);
    // Camera and muzzle are apart, so the way is measured from the muzzle to the aimed point;
    // flying parallel to the view would miss the crosshair.
    const Vec3 way = (hit ? hit->point : view.PointAt(SkyAimDistance)) - muzzleBulletPosTrans->Position();
    // A wall 0.8 m from the muzzle is hit at once. The test for a hit keeps the made-up sky point
    // from ever setting off a blast.
    if (hit && Length(way) <= PointBlank) {
        projectile->ExplodeNow(hit->point, hit->normal);
        return true;
    }
    projectile->Launch(Normalized(way) * speedFactor_);
    return false;
}

Ref<LaunchProjectile> LauncherWeapon::Spawn() const {
    const Ref<LaunchProjectile> projectile =
        LaunchProjectile::TakeForPlayer(pool_, muzzleBulletPosTrans->Position(), muzzleBulletPosTrans->Rotation());
    if (!projectile) return {};
    // Set on every shot, because the pooled projectile doesn't restore its damage.
    projectile->damage = static_cast<float>(weaponProperty->damage);
    projectile->reduceDamageToNonVehicleTarget = true;
    return projectile;
}

void WeaponRPG::DeclareFields(Fields& fields) {
    WeaponBase::DeclareFields(fields);
    FIELD(RpgReloadBulletTrans);
}

void WeaponRPG::OnEnable() {
    // A showcase model keeps the rocket as its template has it, whatever the magazine holds.
    if (!IsShowCaseModel) ToolKit::SetActive(RpgReloadBulletTrans, curMag > 0);
}

void WeaponRPG::SpawnBullet() {
    // A rocket that went off at the muzzle leaves the launcher as it was.
    if (FireAtCrosshair()) return;
    ToolKit::Deactivate(RpgReloadBulletTrans);
    After(*this, NextRocketSeconds, [this] {
        // The reserve is read when the delay ends, not when the shot is fired; with none left the
        // launcher stays empty.
        if (curTotalBullets > 0) ToolKit::Activate(RpgReloadBulletTrans);
    });
}

void WeaponRPG::StartReload() {
    ToolKit::Activate(RpgReloadBulletTrans);
    WeaponBase::StartReload();
}

// Takes back the rocket that StartReload showed, as the reload did not finish.
void WeaponRPG::InterruptReloadCb() { ToolKit::Deactivate(RpgReloadBulletTrans); }

}  // namespace Dunvark
