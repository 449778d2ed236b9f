/*
 * Holds what the guns and sights of the player's vehicles share: zooming the camera, firing a
 * shell, reloading a magazine and the hint for an empty gun. FireShell takes a projectile from a
 * pool, sets it up from the Shell and sends it from the muzzle to whatever the middle of the sight
 * points at. Reload fills the magazine after a wait and then reports the new counts through
 * SendAmmoInfo.
 */
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Scheduling/Tweens.h"
#include "Game/GamePlay/Equip/Weapon/LaunchProjectile.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"

namespace Dunvark {
namespace {

constexpr float AimSeconds = 0.25f;
constexpr float SightRange = 300;     // m
constexpr float SkyAimRange = 100;    // m; where a shell is aimed when nothing is in the sight
constexpr float PointBlankRange = 1;  // m
constexpr float AlertVolume = 0.75f;

}  // namespace

void PlayerVehicle::ToggleAim() {
    if (IsDead()) return;
    isAim = !isAim;
    // A zoom still under way would go on writing the field of view against the new one.
    tweenAim.Kill();
    tweenAim = TweenValue(
        *camera_, [camera = camera_] { return camera->fieldOfView; },
        [camera = camera_](float degrees) { camera->fieldOfView = degrees; }, isAim ? aimFov : kind_.normalFov,
        AimSeconds);
    Dispatcher::TriggerEvent(EventCode::OnRefreshVehickeAimMark, isAim);
}

// Sets the normal view at once, without a tween and without the aim mark event.
void PlayerVehicle::StopAiming() {
    tweenAim.Kill();
    isAim = false;
    if (camera_) camera_->fieldOfView = kind_.normalFov;
}

void PlayerVehicle::FireShell(const Shell& shell, const Node& muzzle, const Camera& sight) {
    const Vec3 start = muzzle.Position();
    const Ref<LaunchProjectile> projectile = LaunchProjectile::TakeForPlayer(shell.pool, start, muzzle.Rotation());
    if (!projectile) return;
    if (const Ref<Shape> shape = projectile->GetNode().Get<Shape>()) {
        shape->SetExcludedLayers(shape->ExcludedLayers() | shell.passesThrough);
    }
    projectile->damage = static_cast<float>(shell.damage);
    projectile->explosionRadius = shell.explosionRadius;
    projectile->projectileLaunchForce = shell.speed;
    projectile->reduceDamageToNonVehicleTarget = false;
    projectile->ReturnExplosveVdxPoolType = GoPoolType::Vfx_BigExplosion;
    projectile->IgnoreCollisionsWithOwner(&VehicleRoot());

    const Ray ray = sight.ViewportRay({0.5f, 0.5f});
    QueryFilter filter(VehicleExplosiveCanHitLayer, Zones::Skip);
    // The sight ray may pass through the vehicle itself, which must not become the target.
    filter.ignore = &VehicleRoot();
    const std::optional<Hit> hit = CastRay(ray.origin, ray.direction, SightRange, filter);
    // A target 0.6 m from the muzzle is blown up on the spot, without a flight. With nothing in
    // the sight, the shell heads for the point 100 m along the sight ray, not along the barrel.
    if (hit && Distance(start, hit->point) <= PointBlankRange) return projectile->ExplodeNow(hit->point, hit->normal);
    projectile->Launch(Normalized((hit ? hit->point : ray.PointAt(SkyAimRange)) - start));
}

void PlayerVehicle::Reload(VehicleAmmo& ammo, float& reloadTimer, float seconds) {
    if (IsDead() || reloadTimer > 0 || !ammo.CanReload()) return;
    // A timer above zero also locks out a second reload until the wait is over. Both references
    // are used after the wait, so what they refer to must still exist then.
    reloadTimer = seconds;
    After(*this, seconds, [this, &ammo, &reloadTimer] {
        ammo.LoadMag();
        reloadTimer = 0;
        SendAmmoInfo();
    });
}

void PlayerVehicle::ShowNoAmmoHint() {
    UIMgr::Instance().Toast("弹药不足，请返回基地补充");
    SoundMgr::Instance().PlaySfx("Alert", AlertVolume);
}

}  // namespace Dunvark
