/*
 * Gives an AI tank its weapons, its tilt on the ground and its ramming, on top of what its base
 * classes do. Firing has two halves: AdvanceFireTimer gathers time until a shot is due, and
 * TakeShot resets that time, picks the magazine and fires. Both go by isUseCannon, which a
 * repeating timer changes and a vehicle as target overrides. Apart from that, each physics step
 * compares the bodies that touch the hull with those of the step before, and each late frame
 * levels the hull.
 */
#include "Game/GamePlay/AI/AITank_OccupyMode.h"

#include <algorithm>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/Equip/Weapon/BulletHit.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float BasicMoveSpeed = 2;  // m/s
constexpr float SlowestSpeedShare = 0.9f;
constexpr float WeaponChoiceInterval = 10;   // s
constexpr float FallbackGunInterval = 0.1f;  // s
constexpr float SecondsPerMinute = 60;
constexpr int gunHitRate = 25;         // %
constexpr float GroundRayLift = 0.5f;  // m; the mesh may lie a little under the ground
constexpr float GroundRayLength = 5;   // m
constexpr float SlowestRam = 1;        // m/s
constexpr float CannonReloadTime = GameHelper::VehicleBasicReloadCannonTime;   // s
constexpr float MachineGunReloadTime = GameHelper::VehicleBasicReloadGunTime;  // s
constexpr float RamReach = 0.1f;                                               // m round the hull

}  // namespace

REGISTER_COMPONENT(AITank_OccupyMode);

AITank_OccupyMode::AITank_OccupyMode()
    : AIVehicle({.idle = FsmStateType::AI_Tank_Idle,
                 .moveToTarget = FsmStateType::AI_Tank_MoveToTarget,
                 .attack = FsmStateType::AI_Tank_Attack,
                 .die = FsmStateType::AI_Tank_Die,
                 .maxHp = GameHelper::TankBasicMaxHP,
                 .startDelay = 1,
                 .maxAttackDis = 45,
                 .navAgentRotSpeed = 45,
                 .hitSound = "Hit3"},
                VehicleType::Tank) {}

void AITank_OccupyMode::DeclareFields(Fields& fields) {
    AIVehicle::DeclareFields(fields);
    FIELD(atkRotTran);
    FIELD(turretRotTrans);
    FIELD(machineGunMuzzleTrans);
    FIELD(cannonMuzzleTrans);
    FIELD(cannonFireVfx);
    FIELD(gunFireVfx);
    FIELD(tankMachineGunWeaponData);
    FIELD(StickGroundLayer);
    FIELD(ramLayers);
}

void AITank_OccupyMode::OnCreate() {
    AIVehicle::OnCreate();
    SetUpNavAgent(BasicMoveSpeed, SlowestSpeedShare);
    // The machine gun's data must be set by now, whereas the turret may be missing.
    gunMag_ = {.capacity = tankMachineGunWeaponData->maxMag};
    if (turretRotTrans) {
        turretFixedLocalEulerX = turretRotTrans->LocalEuler().x;
        turretFixedLocalEulerZ = turretRotTrans->LocalEuler().z;
    }
    Every(*this, WeaponChoiceInterval, [this] { ChangeUseWeaponTypeByTime(); });
}

// Eases the hull onto the slope under it. The ray starts 0.5 m above the node and is 5.5 m long,
// so it finds ground down to 5 m below; without a hit the hull keeps its tilt.
void AITank_OccupyMode::StickOnGround() {
    Node& hull = GetNode();
    const Vec3 from = hull.Position() + hull.Up() * GroundRayLift;
    if (const auto ground =
            CastRay(from, -hull.Up(), GroundRayLift + GroundRayLength, {StickGroundLayer, Zones::Skip})) {
        // Projecting the forward direction onto the slope keeps the heading and changes only pitch
        // and roll.
        const Quat level = LookRotation(ProjectOnPlane(hull.Forward(), ground->normal), ground->normal);
        // A frame of 0.02 s covers 2% of the remaining turn, so a bump does not jerk the hull.
        hull.SetRotation(Slerp(hull.Rotation(), level, Time().Delta()));
    }
    if (!turretRotTrans) return;
    // Only the yaw is left free; pitch and roll return to what OnCreate read.
    turretRotTrans->SetLocalEuler({turretFixedLocalEulerX, turretRotTrans->LocalEuler().y, turretFixedLocalEulerZ});
}

// Neither the tank nor a soldier is moved by the simulation, which therefore reports no contact between them: a
// contact begins where an overlap begins, and only then does it hit.
void AITank_OccupyMode::RamSoldiers() {
    const Node& node = GetNode();
    const Ref<BoxShape> hull = BodyRootCollider.As<BoxShape>();
    std::vector<Ref<CharacterBase>> touching;
    for (const Ref<Shape>& shape : OverlapBox(node.ToWorldPoint(hull->Center()), hull->Size() / 2.0f + RamReach,
                                              node.Rotation(), {ramLayers, Zones::Skip})) {
        const Ref<CharacterBase> body = shape->GetNode().Get<CharacterBase>();
        // A body with several shapes in the box would otherwise be listed, and hit, more than
        // once.
        if (body && std::ranges::find(touching, body) == touching.end()) touching.push_back(body);
    }
    // The list is kept up even when the tank is too slow or out of action. A soldier who already
    // touches a standing tank is therefore not hit when it drives off, only after he has left and
    // touches it again.
    const bool rams = !IsOutOfAction() && Speed() >= SlowestRam;
    for (const Ref<CharacterBase>& victim : touching) {
        if (rams && !IsVehicle(*victim) && std::ranges::find(touchingBodies_, victim) == touchingBodies_.end())
            victim->BeHit(victim->MaxHp(), UID, Team, DamageType::Collide);
    }
    touchingBodies_ = std::move(touching);
}

void AITank_OccupyMode::ChangeUseWeaponTypeByTime() {
    // A vehicle as target settles it for the cannon; otherwise it is a coin toss.
    isUseCannon = (CurTarget() && CurTarget()->Get<IDriveVehicle>()) || ToolKit::RandomBool();
}

float AITank_OccupyMode::FireInterval() const {
    if (isUseCannon) return CannonReloadTime;
    const auto shotsPerMinute = static_cast<float>(tankMachineGunWeaponData->bulletShotPerMin);
    // 600 shots a minute give 0.1 s. A rate of zero would divide by zero, hence the fallback.
    return shotsPerMinute > 0 ? SecondsPerMinute / shotsPerMinute : FallbackGunInterval;
}

// Only the weapon in use gathers time; the other timer stands still until its weapon is chosen
// again. Nothing is reset here, so a shot stays due until TakeShot is called.
bool AITank_OccupyMode::AdvanceFireTimer() {
    FireTimer() += Time().Delta();
    return FireTimer() >= FireInterval();
}

void AITank_OccupyMode::TakeShot(Ref<CharacterBase> target) {
    // This has to come first, because the timer, the magazine and the effects below all follow
    // isUseCannon.
    if (target && IsVehicle(*target)) isUseCannon = true;
    // Reset even if DoShotLogic refuses the shot, so the next try waits a full interval too.
    FireTimer() = 0;
    Magazine& magazine = isUseCannon ? cannonMag_ : gunMag_;
    if (!DoShotLogic(target, magazine)) return;
    if (isUseCannon) {
        OnCannonWeaponFire(*target);
    } else {
        OnMachineGunFire(target);
    }
    SpendRound(magazine, MachineGunReloadTime);
}

void AITank_OccupyMode::OnCannonWeaponFire(const CharacterBase& target) {
    if (cannonFireVfx) cannonFireVfx->Play();
    Sfx3DPoolMgr::Instance().PlaySfx3D(tankCannonFireSound, cannonMuzzleTrans->Position());
    LaunchCannonBullet(target, *cannonMuzzleTrans, GameHelper::TankBasicDamage);
}

void AITank_OccupyMode::OnMachineGunFire(Ref<CharacterBase> target) {
    if (gunFireVfx) gunFireVfx->Play();
    Sfx3DPoolMgr::Instance().PlaySfx3D(machineGunMuzzleTrans->Position(), tankMachineGunWeaponData);
    const auto onHit = [self = Ref<AITank_OccupyMode>(this)](const Hit& hit) {
        // The tank may be gone by the time its bullet lands.
        if (self) self->OnMachineGunBulletHit(hit);
    };
    for (int i = 0; i < tankMachineGunWeaponData->singleShotBulletCount; ++i) {
        NormalBulletPoolMgr::Instance().SpawnOneBullet_AIWeapon(machineGunMuzzleTrans, target, tankMachineGunWeaponData,
                                                                onHit, 1, VehicleGo);
    }
}

void AITank_OccupyMode::OnMachineGunBulletHit(const Hit& hit) const {
    // A roll that fails drops the hit altogether, with neither impact nor damage: about three in
    // four bullets do nothing.
    if (!hit.node || !ToolKit::IsInRange(gunHitRate)) return;
    BulletHit::ShowImpact(hit);
    BulletHit::DealDamage(hit, *tankMachineGunWeaponData, UID, Team);
}

}  // namespace Dunvark
