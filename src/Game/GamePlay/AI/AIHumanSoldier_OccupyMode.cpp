// The AI soldier's life, looks and walking.
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"

#include <map>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/AI/AIWeaponLogic.h"
#include "Game/GamePlay/Equip/Weapon/HitPart.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/GameMode/OccupyMode/TeamDeathModeController.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/TeamPaint.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float BasicMoveSpeed = 4;  // m/s
constexpr float SlowestSpeedMul = 0.92f;
constexpr float FastestSpeedMul = 1.1f;
constexpr int PriorityJitter = 10;
constexpr float SlowestRun = 0.1f;     // m/s
constexpr float ArrivalSlack = 0.05f;  // m
constexpr float PoseFade = 0.1f;       // s
// Stands for a full heal in AddPlayerHp, so it cannot be used as an amount.
constexpr int AllHp = -1;

constexpr AnimationId IdleState = "idle";
constexpr AnimationId DieStates[] = {"die", "die2", "die3", "die4"};
constexpr AnimationId IsRun = "isRun";

}  // namespace

REGISTER_COMPONENT(AIHumanSoldier_OccupyMode);

AIHumanSoldier_OccupyMode::AIHumanSoldier_OccupyMode()
    : AIUnit({.idle = FsmStateType::AI_Human_Soldier_Idle,
              .moveToTarget = FsmStateType::AI_Human_Soldier_MoveToTarget,
              .attack = FsmStateType::AI_Human_Soldier_Attack,
              .die = FsmStateType::AI_Human_Soldier_Die,
              .maxHp = GameHelper::SoldierBasicMaxHP,
              .startDelay = 0.1f,
              .maxAttackDis = 35,
              .navAgentRotSpeed = 350,
              .hitSound = "hit1"}) {}

void AIHumanSoldier_OccupyMode::DeclareFields(Fields& fields) {
    FIELD(BlueMat);
    FIELD(RedMat);
    FIELD(SkinRenderer);
    FIELD(ExtraItemsBg);
}

void AIHumanSoldier_OccupyMode::OnCreate() {
    anm = GetNode().Get<Animator>();
    weaponLogic = GetNode().GetInChildren<AIWeaponLogic>();
    BodyRootCollider = GetNode().Get<Shape>();
    isTeamDeathMatchMode = GameHelper::GameMode() == GameMode::TeamDeathMatchMode;
    // Stays empty in the other mode, and choosing a roaming point copes with that.
    if (isTeamDeathMatchMode) teamDeathModeController = CurrentWorld().Get<TeamDeathModeController>();
    FindHitParts();
    AIUnit::OnCreate();
    SetUpNavAgent();
}

void AIHumanSoldier_OccupyMode::SetUpNavAgent() {
    if (!navAgent) return;
    // Spread out so that soldiers who meet do not all have the same rank when giving way.
    navAgent->priority =
        GameHelper::GetJitteredAvoidancePriority(GameHelper::SoldierAgentAvoidancePriority, PriorityJitter);
    // Gives each soldier his own pace for good, between 3.68 and 4.4 m/s, so a group does not
    // march in step.
    const float navMoveSpeedMul = Rng().Range(SlowestSpeedMul, FastestSpeedMul);
    navAgent->speed = BasicMoveSpeed * navMoveSpeedMul;
}

void AIHumanSoldier_OccupyMode::FindHitParts() {
    for (const Ref<HitPart>& part : GetNode().GetAllInChildren<HitPart>()) {
        // Kept for SetPresent and SetTeam, which switch and tag the parts for each life.
        hitPartColliders.push_back(part->GetNode().Get<Shape>());
        // The chest becomes the point that others aim at. If several parts are marked as chest,
        // the last one found wins.
        if (part->CurHitPartType == HitPartType::Chest) BodyMidTrans = &part->GetNode();
    }
}

void AIHumanSoldier_OccupyMode::OnFrame() {
    AIUnit::OnFrame();
    CheckAutoRestore();
}

void AIHumanSoldier_OccupyMode::CheckAutoRestore() { AddPlayerHp(healing_.Advance(*this)); }

void AIHumanSoldier_OccupyMode::AddPlayerHp(int v) {
    // Healing stops at the maximum: 10 given at 95 of 100 adds min(10, 5) = 5. A negative amount
    // other than -1 would lower his hp.
    SetCurHp(v == AllHp ? MaxHp() : CurHp() + std::min(v, MaxHp() - CurHp()));
}

void AIHumanSoldier_OccupyMode::OnGetFromPool() {
    // Undoes what EnterDie switched off, before the idle state starts his new life.
    SetPresent(true);
    fsm.ChangeState(kind_.idle);
}

void AIHumanSoldier_OccupyMode::SetAIData(CharacterTeam team) {
    SetTeam(team);
    BeginLife();
}

void AIHumanSoldier_OccupyMode::SetAIWeaponData() {
    // The id and team below are copies, so UID and Team must be set before this call, and a later
    // change to them does not reach the weapons.
    weaponLogic->SpawnAIWeapon();
    weaponLogic->UID = UID;
    weaponLogic->Team = Team;
}

void AIHumanSoldier_OccupyMode::SetTeam(CharacterTeam team) {
    Team = team;
    // Tossed again at every call, so a body that comes back from the pool can look different.
    for (const Ref<Node>& accessory : ExtraItemsBg->Children()) accessory->SetActive(ToolKit::RandomBool());
    PaintAll(*SkinRenderer, TeamMaterial(team, BlueMat, RedMat));
    GetNode().SetTag(TeamTag());
    // Each hit part is a node of its own, so the body's tag alone would not mark it.
    for (const Ref<Shape>& part : hitPartColliders) part->GetNode().SetTag(TeamTag());
}

void AIHumanSoldier_OccupyMode::SetPresent(bool present) {
    BodyRootCollider->SetEnabled(present);
    for (const Ref<Shape>& part : hitPartColliders) part->SetEnabled(present);
    if (navAgent) navAgent->SetEnabled(present);
}

void AIHumanSoldier_OccupyMode::EnterIdle() {
    AIUnit::EnterIdle();
    anm->CrossFade(IdleState, PoseFade);
}

void AIHumanSoldier_OccupyMode::EnterDie() {
    // Picks one of the indices 0 to 3, the upper bound being excluded.
    anm->CrossFade(DieStates[Rng().Range(0, static_cast<int>(std::size(DieStates)))], PoseFade);
    SetPresent(false);
    // Until this delay is over he keeps his id and team, which the event below reports.
    After(*this, GameHelper::SoldierRespawnDelay, [this] { GiveUpBody(); });
    Dispatcher::TriggerEvent(EventCode::OnSoldierDead, Team, UID);
}

void AIHumanSoldier_OccupyMode::GiveUpBody() {
    // Noted before both are cleared, because the last event has to name the life that ended.
    const std::map<int, CharacterTeam> former{{UID, Team}};
    // The manager's list still holds him under this id, and finds it again when he is next taken
    // from the pool.
    UID = NoUID;
    Team = CharacterTeam::White;
    // Returned before the event goes out, so a listener that asks for a soldier may already get
    // this body.
    AIMgr::Instance().ReturnToPool(&GetNode());
    Dispatcher::TriggerEvent(EventCode::OnAISoldierRelive, former);
}

void AIHumanSoldier_OccupyMode::SetNextMoveTarget(bool exincludeCurTargetOccupyPoint) {
    // Team deathmatch has no points to occupy, so the argument has no effect there.
    if (isTeamDeathMatchMode) return SetCurMoveToRandomPointForTeamDeath();
    SetCurMoveToOccupyPoint(exincludeCurTargetOccupyPoint);
}

void AIHumanSoldier_OccupyMode::SetCurMoveToRandomPointForTeamDeath() {
    // The fallback when no roaming point can be had: he stays where he is.
    curTargetMovePos = GetNode().Position();
    if (!teamDeathModeController) return;
    const Vec3 roamPoint = teamDeathModeController->GetRandomMovePos();
    // A point at the world's origin counts as none given.
    if (Length(roamPoint) >= TinyLength) curTargetMovePos = roamPoint;
    // The fallback passes through the sampling too, so both cases end the same way.
    curTargetMovePos = GameHelper::SampleAiOccupyMoveDestination(curTargetMovePos, GameHelper::AiNavUnitKind::Soldier);
}

void AIHumanSoldier_OccupyMode::EnterMoveToTarget() {
    // Forces the destination to be sent again, even if an earlier walk had already sent one.
    moveStateDestinationSet = false;
    EnsureAgentMoveReady();
    anm->SetBool(IsRun, true);
}

void AIHumanSoldier_OccupyMode::ExitMoveToTarget() { anm->SetBool(IsRun, false); }

bool AIHumanSoldier_OccupyMode::EnsureAgentMoveReady() {
    // The flag stays false when sending fails, so the next frame tries again. Once sent, the
    // destination is left alone until the flag is cleared.
    if (!moveStateDestinationSet) moveStateDestinationSet = SendNavAgentToMoveTarget();
    return IsNavAgentReady();
}

void AIHumanSoldier_OccupyMode::Fsm_UpdateMoveToTarget() {
    if (!EnsureAgentMoveReady()) return;
    // Follows the real speed, so a soldier who is blocked or waiting does not run on the spot.
    anm->SetBool(IsRun, Length(navAgent->Velocity()) > SlowestRun);
    if (HasReachedMoveTarget()) OnReachedMoveTarget();
    CheckTargetInView();
    LookAtTarget();
}

// An agent without a path has no distance left, so a path that fell short or failed counts as an arrival too.
bool AIHumanSoldier_OccupyMode::HasReachedMoveTarget() {
    // The agent halts about its stopping distance away, so a tighter test might never pass. A
    // stopping distance of 0.5 m gives a reach of 0.55.
    const float reach = navAgent->stoppingDistance + ArrivalSlack;
    return IsInsideTargetPoint() || ToolKit::CompDisV3Smaller(GetNode().Position(), curTargetMovePos, reach) ||
           navAgent->RemainingDistance() <= reach;
}

void AIHumanSoldier_OccupyMode::OnReachedMoveTarget() {
    // Whatever target is chosen below has to be sent to the agent on the next update.
    moveStateDestinationSet = false;
    if (isTeamDeathMatchMode) {
        // Roaming goes straight on to the next point without passing through idle.
        SetNextMoveTarget(false);
    } else if (!curTargetOccupyPoint || IsInsideTargetPoint()) {
        // He stands in his zone, or has none to go to, so idle takes over.
        fsm.ChangeState(kind_.idle);
    } else {
        // He arrived without being inside the zone, so he tries another random spot in it and
        // stays in this state.
        curTargetMovePos = curTargetOccupyPoint->GetRandomPosInPointRange();
    }
}

}  // namespace Dunvark
