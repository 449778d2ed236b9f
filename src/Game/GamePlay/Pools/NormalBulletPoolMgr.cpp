/*
 * Fires ray bullets for the player and for AI soldiers. Both spawn methods work out a spread and a
 * ray, pack them into a Shot and hand it to Fire, which casts the ray at once and then sends a
 * pooled tracer and smoke trail along the result. The hit callback rides on the tracer and runs
 * when that arrives. Each line carries its own way back to its pool, so nothing here keeps track
 * of bullets in flight. InitPool has to run first, or Fire gets no lines and gives up.
 */
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ShotLine.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

namespace {

// The speed of grade 1; each grade above it adds TracerSpeedPerGrade.
constexpr float SlowestTracerSpeed = 10;   // m/s
constexpr float TracerSpeedPerGrade = 50;  // m/s
constexpr float MissAimDistance = 100;     // m along the ray of a miss, where its tracer heads
constexpr float MissSmokeLength = 25;      // m

constexpr int AiPreciseShotsInTen = 4;
constexpr float AiPreciseSpreadScale = 2;
constexpr float AiLooseSpreadScale = 4;
constexpr float AiMinSpreadFactor = 0.1f;

// The ray decides what is hit, while the lines are drawn from the muzzle. A player's ray starts at
// the camera, an AI's at the muzzle itself.
struct Shot {
    Vec3 muzzle;
    Ray ray;  ///< spread included
    Vec3 spread;
    Ref<Node> shooter;
    LayerMask bulletHitLaymask;
};

/// The rest of the shot's data is read from the weapon's own as it flies.
void SetNormalBulletData(Shot& shot, const WeaponPropertySObj& data, bool isAI) {
    shot.bulletHitLaymask = isAI ? data.aiBulletCanHitLayer : data.bulletCanHitLayer;
}

/// It goes back by itself once it has faded.
Ref<ShotLine> TakeLine(GoPoolType pool) {
    const Ref<Node> go = GoPoolTool::Get(pool);
    if (!go) return {};
    const Ref<ShotLine> line = go->Get<ShotLine>();
    // A pooled line may still hold the callback of an earlier shot, which a miss would otherwise
    // leave in place.
    line->onArrived = nullptr;
    // Set anew on every taking, and bound to the node and its pool, so that the line finds its way
    // back without a lookup.
    line->onCompleted = std::bind_front(&NormalBulletPoolMgr::OnBulletCompleted, pool, go);
    return line;
}

void Fire(const Shot& shot, const WeaponPropertySObj& data, NormalBulletPoolMgr::HitCallback onHit) {
    const Ref<ShotLine> tracer = NormalBulletPoolMgr::GetInsBullet();
    if (!tracer) return;
    const Ref<ShotLine> smoke = NormalBulletPoolMgr::GetInsBulletSmokeTrail();
    // The tracer has not been drawn yet, so it would not complete and go back by itself; it is
    // returned by hand.
    if (!smoke) return GoPoolTool::Return(GoPoolType::NormalBullet, &tracer->GetNode());

    const float speed = NormalBulletPoolMgr::GetFinalSpeed(data);
    // Without it, the tracers of a burst would show at the same few places in every frame.
    const float headStart =
        data.applyStrobeOffset ? Rng().Range(0.0f, NormalBulletPoolMgr::CalculateStroboscopicOffset(speed)) : 0;
    QueryFilter filter(shot.bulletHitLaymask);
    filter.ignore = shot.shooter;

    // Both lines get the same speed and head start, which keeps the smoke level with its tracer.
    if (const auto hit = CastRay(shot.ray.origin, shot.ray.direction, data.maxBulletHitDis, filter)) {
        tracer->DrawLine(shot.muzzle, hit->point, speed, headStart);
        smoke->DrawLine(shot.muzzle, hit->point, speed, headStart);
        // The hit is copied into the callback, as the local one is gone long before the tracer
        // arrives. After a miss onHit is dropped and never runs.
        if (onHit) tracer->onArrived = std::bind_front(std::move(onHit), *hit);
    } else {
        const Vec3 direction = Normalized(shot.ray.PointAt(MissAimDistance) - shot.muzzle) + shot.spread;
        tracer->DrawRay(shot.muzzle, direction, speed, data.maxBulletHitDis, headStart, data.useGravity);
        smoke->DrawRay(shot.muzzle, direction, speed, MissSmokeLength, headStart);
    }
}

}  // namespace

void NormalBulletPoolMgr::InitPool() {
    tracerTemplate_ = GoPoolTool::LoadTemplate("NormalBullet");
    smokeTrailTemplate_ = GoPoolTool::LoadTemplate("NormalBulletSmokeTrail");
    GoPoolTool::InitCommonGoPool(GoPoolType::NormalBullet, tracerTemplate_);
    GoPoolTool::InitCommonGoPool(GoPoolType::NormalBulletSmokeTrail, smokeTrailTemplate_);
}

Vec3 NormalBulletPoolMgr::GetBulletSpreadDir(bool isAiming, const WeaponPropertySObj& data) {
    const float most = data.bulletSpreadAngle * (isAiming ? data.aimBulletSpreadAngleMul : 1);
    // Braces fix the order of the draws.
    return Vec3{Rng().Range(-most, most), Rng().Range(-most, most), Rng().Range(-most, most)};
}

// Grades count from 1: grade 1 gives 10 m/s, grade 3 gives 10 + 2 * 50 = 110 m/s.
float NormalBulletPoolMgr::GetFinalSpeed(const WeaponPropertySObj& data) {
    return SlowestTracerSpeed + static_cast<float>(data.tracerSpeed - 1) * TracerSpeedPerGrade;
}

// At 110 m/s and a smoothed frame of 0.02 s this is 2.2 m.
float NormalBulletPoolMgr::CalculateStroboscopicOffset(float speed) { return Time().SmoothDelta() * speed; }

Ref<ShotLine> NormalBulletPoolMgr::GetInsBullet() { return TakeLine(GoPoolType::NormalBullet); }

Ref<ShotLine> NormalBulletPoolMgr::GetInsBulletSmokeTrail() { return TakeLine(GoPoolType::NormalBulletSmokeTrail); }

void NormalBulletPoolMgr::OnBulletCompleted(GoPoolType pool, Ref<Node> sender) { GoPoolTool::Return(pool, sender); }

void NormalBulletPoolMgr::SpawnOneBullet(Ref<Node> muzzle, bool isAim, const AssetRef<WeaponPropertySObj>& data,
                                         HitCallback onHit, Ref<Camera> camera, Ref<Node> shooter) {
    if (!muzzle || !data || !camera) return;
    const Vec3 spread = GetBulletSpreadDir(isAim, *data);
    Ray ray = camera->ViewportRay(Vec2(0.5f));
    // The sum with the spread is no longer of unit length, so it is normalised again before the
    // cast.
    ray.direction = Normalized(ray.direction + spread);
    Shot shot{muzzle->Position(), ray, spread, shooter};
    SetNormalBulletData(shot, *data, false);
    Fire(shot, *data, std::move(onHit));
}

void NormalBulletPoolMgr::SpawnOneBullet_AIWeapon(Ref<Node> muzzle, Ref<CharacterBase> hitTarget,
                                                  const AssetRef<WeaponPropertySObj>& data, HitCallback onHit,
                                                  float aiSpreadFactor, Ref<Node> shooter) {
    if (!muzzle || !data) return;
    // Draws of 0 to 3 make a precise shot, which uses the narrower aiming spread and also the
    // smaller scale below.
    const bool isPrecise = Rng().Range(0, 10) < AiPreciseShotsInTen;
    const Vec3 spread = GetBulletSpreadDir(isPrecise, *data);
    // The floor keeps some spread even for a factor of 0: 0.1 * 2 = 0.2 for a precise shot, 0.1 *
    // 4 = 0.4 for a loose one. A factor of 0.5 gives 1 and 2.
    const float scale =
        std::max(aiSpreadFactor, AiMinSpreadFactor) * (isPrecise ? AiPreciseSpreadScale : AiLooseSpreadScale);
    const Vec3 origin = muzzle->Position();
    // A target without a middle node is treated like no target: the shot goes along the muzzle's
    // forward axis.
    const Ref<Node> middle = hitTarget ? hitTarget->BodyMidTrans : nullptr;
    const Vec3 aim = middle ? Normalized(middle->Position() - origin) : muzzle->Forward();
    Shot shot{origin, {origin, Normalized(aim + spread * scale)}, spread, shooter};
    SetNormalBulletData(shot, *data, true);
    Fire(shot, *data, std::move(onHit));
}

}  // namespace Dunvark
