/*
 * Supplies the behaviour that AI vehicles share on top of AIUnit: travelling to an occupy point,
 * choosing and keeping a target, timing shots and blowing up. The move state sends the nav agent
 * off and answers a path that ends outside the point with another random spot, until
 * missedApproaches_ reaches its limit. The attack state faces the target, advances the fire timer
 * and hands a due shot to the derived class's TakeShot, for which DoShotLogic, SpendRound and
 * LaunchCannonBullet are the building blocks. Entering the die state wrecks the body, reports the
 * death and removes the whole template after a delay.
 */
#include "Game/GamePlay/AI/AIVehicle.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Game/GamePlay/AI/AIExplosiveItemChecker.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/AI/InViewChecker.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/TeamPaint.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"
#include "Game/GamePlay/Vehicle/VehicleTeamModelColor.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float FastestSpeedShare = 1.12f;
constexpr int PriorityJitter = 8;
constexpr float SlowestMove = 0.1f;  // m/s
constexpr int MaxApproaches = 3;
constexpr int VehicleFirstChance = 75;  // %
constexpr float ShellSpeedMul = 1.5f;
constexpr float SmokingHpRate = 0.3f;

}  // namespace

void AIVehicle::DeclareFields(Fields& fields) {
    FIELD(lowHpVfx);
    FIELD(tankCannonFireSound);
    FIELD(wreckMaterial);
    fields("bodyRootCollider", BodyRootCollider);
    fields("bodyMidTrans", BodyMidTrans);
}

void AIVehicle::OnCreate() {
    VehicleGo = &GetNode();
    if (lowHpVfx) lowHpVfx->GetNode().SetActive(false);
    AIUnit::OnCreate();
}

void AIVehicle::SetUpNavAgent(float basicMoveSpeed, float slowestShare) {
    // The factor is drawn once per call, so vehicles with the same basic speed differ in pace.
    // With a basic speed of 10 and a slowestShare of 0.8, the agent gets between 8 and 11.2 m/s.
    navAgent->speed = basicMoveSpeed * Rng().Range(slowestShare, FastestSpeedShare);
    navAgent->priority =
        GameHelper::GetJitteredAvoidancePriority(GameHelper::VehicleAgentAvoidancePriority, PriorityJitter);
}

void AIVehicle::OnStart() {
    GetNode().Get<VehicleTeamModelColor>()->SetColorByTeam(Team);
    GetNode().SetTag(TeamTag());
    BeginLife();
}

bool AIVehicle::IsUnderWay() const { return !IsOutOfAction() && Speed() > SlowestMove; }

void AIVehicle::EnterMoveToTarget() {
    // Without this reset, a vehicle that used up its approaches on the last journey would count as
    // inside the next point at once.
    missedApproaches_ = 0;
    SendNavAgentToMoveTarget();
}

void AIVehicle::Fsm_UpdateMoveToTarget() {
    // Along the path: the destination itself may lie off a tank's mesh, and is always far below a helicopter.
    if (IsNavAgentReady() && navAgent->RemainingDistance() < navAgent->stoppingDistance) OnReachedPathEnd();
    // Tested after OnReachedPathEnd, which may just have raised the miss count: the third miss
    // makes this true, and the vehicle goes idle in the same update.
    if (IsInsideTargetPoint()) fsm.ChangeState(kind_.idle);
    CheckTargetInView();
    LookAtTarget();
}

void AIVehicle::OnReachedPathEnd() {
    if (!curTargetOccupyPoint) return fsm.ChangeState(kind_.idle);
    if (IsInsideTargetPoint()) return;
    ++missedApproaches_;
    // A new random spot gives the agent another chance to get in where the last path fell short.
    curTargetMovePos = curTargetOccupyPoint->GetRandomPosInPointRange();
    SendNavAgentToMoveTarget();
}

// One that cannot get in guards the point from as near as it has come.
bool AIVehicle::IsInsideTargetPoint() { return missedApproaches_ >= MaxApproaches || AIUnit::IsInsideTargetPoint(); }

Ref<Node> AIVehicle::ChooseTarget(const std::vector<Ref<Node>>& enemies) const {
    std::vector<Ref<Node>> vehicles = enemies;
    std::erase_if(vehicles, [](const Ref<Node>& enemy) { return !enemy->Get<IDriveVehicle>(); });
    // A passed roll narrows the choice to enemies with an IDriveVehicle. After a failed roll, or
    // when there are none, the base class picks from the full list, vehicles included.
    return AIUnit::ChooseTarget(ToolKit::IsInRange(VehicleFirstChance) && !vehicles.empty() ? vehicles : enemies);
}

void AIVehicle::Fsm_UpdateAttackState() {
    LookAtTarget();
    RunDownRetaliation();
    if (AdvanceFireTimer()) TakeShot(LivingTarget());
}

bool AIVehicle::DoShotLogic(Ref<CharacterBase> target, const Magazine& magazine) {
    // An empty magazine only holds fire and leaves the vehicle attacking while the refill runs.
    // Without a target this check is skipped, so that the state change below still happens.
    if (target && !magazine.IsMagOk()) return false;
    const bool keepsTarget = target && !IsEmptyVehicle(*target) &&
                             !HasLostTarget(*target, inViewChecker->CheckTargetInSectorView(CurTarget()).IsVisible);
    if (!keepsTarget) ChangeToMoveToOccupyPointState();
    return keepsTarget;
}

void AIVehicle::SpendRound(Magazine& magazine, float refillSeconds) {
    // The refill comes all at once: with a capacity of 4, the fourth call starts the wait. A call
    // on an empty magazine would start another, so check IsMagOk first. The timer keeps a
    // reference, so the magazine must outlive it.
    if (--magazine.rounds <= 0) After(*this, refillSeconds, [&magazine] { magazine.rounds = magazine.capacity; });
}

void AIVehicle::LaunchCannonBullet(const CharacterBase& target, const Node& muzzle, int damage,
                                   Ref<Node> ignoredOwner) {
    const Ref<AIExplosiveItemChecker> shell = AIExplosiveItemChecker::TakeAt(GoPoolType::AIRPGBullet, muzzle);
    if (!shell) return;
    // Team, damage and source are set before Launch, so that the shell carries them from the start
    // of its flight.
    shell->Team = Team;
    shell->Damage = damage;
    shell->DamageSourceUID = UID;
    if (ignoredOwner) shell->IgnoreCollisionsWithOwner(ignoredOwner);
    shell->Launch(AIExplosiveItemChecker::AimFrom(muzzle, target) * ShellSpeedMul);
}

void AIVehicle::CheckLowHpState() {
    // The limit is inclusive: a rate of exactly 0.3 already shows the effect, and a later call
    // with a higher rate hides it again.
    if (lowHpVfx) lowHpVfx->GetNode().SetActive(CurHpRate() <= SmokingHpRate);
}

void AIVehicle::EnterDie() {
    BreakUp();
    PaintAll(GetNode(), wreckMaterial);
    DeadExplosiveVfxAndSfx();
    Dispatcher::TriggerEvent(EventCode::OnSoldierDead, Team, UID);
    // The manager drops the unit now, while its wreck stays in the world until the delay below has
    // passed.
    AIMgr::Instance().RemoveAI(UID);
    // This node is only a child of the template's root, so destroying it alone would leave the
    // root behind.
    After(*this, GameHelper::SoldierRespawnDelay, [this] { GetNode().Parent()->Destroy(); });
}

void AIVehicle::DeadExplosiveVfxAndSfx() const {
    const Vec3 position = GetNode().Position();
    Sfx3DPoolMgr::Instance().PlaySfx3D(tankCannonFireSound, position);
    VfxPoolMgr::Instance().SpawnImpackVfx(GoPoolType::Vfx_BigExplosion, position, NoRotation);
}

}  // namespace Dunvark
