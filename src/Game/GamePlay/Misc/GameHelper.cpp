/*
 * Holds rules that many parts of a battle share: how difficulty and target change damage, how AI
 * units scatter around a goal, and what the player is driving. Difficulty works through one
 * chooser of three factors, and movement relies on the navigation mesh to turn random points into
 * reachable ground.
 */
#include "Game/GamePlay/Misc/GameHelper.h"

#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"

namespace Dunvark {
namespace {

constexpr int MaxAvoidancePriority = 99;

constexpr int DestinationTries = 14;
// Shares of the roaming radius.
constexpr float NearestDestinationShare = 0.3f;
// Gives 4.62 m for a soldier, 7.56 m for a tank and 9.24 m for the rest, all within the two limits
// below.
constexpr float SnapShare = 0.42f;
constexpr float MinSnapDistance = 4;   // m
constexpr float MaxSnapDistance = 10;  // m

// A difficulty that is neither easy nor hard counts as normal.
float ByDifficulty(float easy, float normal, float hard) {
    const int difficulty = GameHelper::GameDifficulty();
    return difficulty == EasyDifficulty ? easy : difficulty == HardDifficulty ? hard : normal;
}

/// Metres.
float RoamingRadius(GameHelper::AiNavUnitKind kind) {
    using enum GameHelper::AiNavUnitKind;
    return kind == Soldier ? 11 : kind == Tank ? 18 : 22;
}

Vec3 RandomFlatDirection() {
    const Vec2 point = Rng().InsideUnitCircle();
    // A point almost at the centre has no direction to normalise, so a fixed one stands in for it.
    return SqrLength(point) < 1e-6f ? Axis::Right : Normalized(Vec3(point.x, 0, point.y));
}

bool IsDriving(VehicleType type) {
    return GameHelper::IsPlayerDrivingVehicle() && GameHelper::CurPlayerDrivingVehicle->CurVehicleType == type;
}

}  // namespace

// The player's damage to himself and normal difficulty leave the value alone. Easy and hard scale
// it and cut off the fraction: 10 becomes 7 on easy and 12 on hard.
int GameHelper::GetDamageByDifficulty(int damage, bool isPlayerSelfKill) {
    if (isPlayerSelfKill || GameDifficulty() == NormalDifficulty) return damage;
    if (GameDifficulty() != EasyDifficulty && GameDifficulty() != HardDifficulty) return std::max(damage, 1);
    return RoundToInt(std::trunc(static_cast<float>(damage) * ByDifficulty(0.75f, 1, 1.25f)));
}

// The factor depends on whether the target's own node carries an IDriveVehicle. Without a target
// or the flag the base damage stands, and the result is at least 1 in either case.
int GameHelper::GetExplosiveDamageByTarget(int baseDamage, Ref<CharacterBase> target,
                                           bool reduceDamageToNonVehicleOnly) {
    if (!target || !reduceDamageToNonVehicleOnly) return std::max(baseDamage, 1);
    const float factor =
        target->GetNode().Get<IDriveVehicle>() ? ExplosiveDamageMulToVehicle : ExplosiveDamageMulToNonVehicle;
    return std::max(RoundToInt(factor * static_cast<float>(baseDamage)), 1);
}

DamageType GameHelper::GetDamageType(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Meelee: return DamageType::Meelee;
        case WeaponType::HandGun:
        case WeaponType::SubmachineGun:
        case WeaponType::ShotGun:
        case WeaponType::AssaultRifle:
        case WeaponType::SniperRifle:
        case WeaponType::MachineGun: return DamageType::Gun;
        case WeaponType::Launcher: return DamageType::Explosive;
    }
    return DamageType::None;
}

// The easier the game, the larger the factor. Normal is not neutral here, with 1.5.
float GameHelper::GetAISoldierBulletSpreadMul() { return ByDifficulty(1.75f, 1.5f, 1.25f); }

float GameHelper::GetAISoldierFireIntervalMul() { return ByDifficulty(1.5f, 1.25f, 1); }

int GameHelper::GetJitteredAvoidancePriority(int basePriority, int jitterHalfRange) {
    // The integer draw leaves out its upper bound, hence the + 1: 50 with a half range of 5 gives
    // 45 to 55. Results beyond 0 or 99 are moved to that limit.
    return std::clamp(basePriority + Rng().Range(-jitterHalfRange, jitterHalfRange + 1), 0, MaxAvoidancePriority);
}

// Tries random points in a ring around the goal, for a soldier 3.3 to 11 m away, and takes the
// first with mesh close by. This keeps units with the same goal from crowding onto one spot.
Vec3 GameHelper::SampleAiOccupyMoveDestination(Vec3 preferredWorld, AiNavUnitKind unitKind) {
    // A goal at the world's origin counts as not set and is handed back unchanged.
    if (Length(preferredWorld) < TinyLength) return preferredWorld;
    const float radius = RoamingRadius(unitKind);
    const float snapDistance = std::clamp(radius * SnapShare, MinSnapDistance, MaxSnapDistance);
    for (int i = 0; i < DestinationTries; ++i) {
        const Vec3 direction = RandomFlatDirection();
        const Vec3 candidate = preferredWorld + direction * Rng().Range(radius * NearestDestinationShare, radius);
        if (const std::optional<Vec3> point = NearestNavPoint(candidate, snapDistance)) return *point;
    }
    // After 14 misses the mesh nearest to the goal itself will do, and failing that the goal as it
    // was given.
    return NearestNavPoint(preferredWorld, radius).value_or(preferredWorld);
}

bool GameHelper::IsDriveTank_Player() { return IsDriving(VehicleType::Tank); }

bool GameHelper::IsDriveAirPlane_Player() { return IsDriving(VehicleType::Helicopter); }

bool GameHelper::IsUseTargetVehicle_Player(Ref<Node> vehivleGo) {
    return IsPlayerDrivingVehicle() && vehivleGo && CurPlayerDrivingVehicle->VehicleGo == vehivleGo;
}

void GameHelper::AddUICamToCurMainRenderCam(Ref<Camera> cam) {
    if (!cam) return;
    const Ref<Node> node = UIMgr::Instance().UIRoot()->Find("UICamera");
    const Ref<Camera> uiCamera = node ? node->Get<Camera>() : nullptr;
    if (!uiCamera) return;
    // Empty entries are cleared and the UI camera is added only if absent, so repeated calls for
    // one camera don't stack it twice.
    std::erase(cam->stack, Ref<Camera>());
    if (std::ranges::find(cam->stack, uiCamera) == cam->stack.end()) cam->stack.push_back(uiCamera);
}

}  // namespace Dunvark
