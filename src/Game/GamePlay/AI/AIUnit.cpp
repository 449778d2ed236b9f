// An AI unit's life, states and goals.
#include "Game/GamePlay/AI/AIUnit.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/AI/InViewChecker.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float StrayPatience = 3;  // s until a unit that was pushed off its point goes back

}  // namespace

// The agent is fetched before BuildStates, which ends by entering idle, where the agent is
// stopped.
void AIUnit::OnCreate() {
    navAgent = GetNode().Get<Dunvark::NavAgent>();
    inViewChecker = GetNode().GetInChildren<InViewChecker>();
    occupyModeController = CurrentWorld().Get<OccupyModeController>();
    StaggerSightChecks();
    BuildStates();
}

// The actions call virtual methods through this, so a subclass changes a state by overriding them,
// not by adding states of its own.
void AIUnit::BuildStates() {
    fsm.AddState(
        kind_.idle, [this] { EnterIdle(); }, [this] { UpdateIdle(); }, {});
    fsm.AddState(kind_.die,
                 [this] {
                     // Done here, ahead of the subclass's EnterDie, so that no subclass has to
                     // remember it.
                     StandDown();
                     EnterDie();
                 },
                 {}, {});
    fsm.AddState(
        kind_.moveToTarget, [this] { EnterMoveToTarget(); }, [this] { Fsm_UpdateMoveToTarget(); },
        [this] { ExitMoveToTarget(); });
    fsm.AddState(
        kind_.attack, [this] { StopNavAgentIfReady(); }, [this] { Fsm_UpdateAttackState(); }, {});
    fsm.ChangeState(kind_.idle);
}

void AIUnit::OnFrame() {
    // Death needs no updates, since all its work is done on entering the state.
    if (!IsOutOfAction()) fsm.UpdateState();
}

void AIUnit::OnPause() {
    IsPaused = true;
    // Entering idle halts the agent; the flag set above then keeps OnFrame from updating that
    // state.
    if (!IsDead()) fsm.ChangeState(kind_.idle);
}

// Also has to undo an earlier life: the fight-back time is cleared, and a start timer that is
// still running is cancelled lest it set the unit off too early.
void AIUnit::BeginLife() {
    SetMaxHp(kind_.maxHp);
    SetCurHp(kind_.maxHp);
    keepBeHitBackAttackTimer = 0;
    SetNextMoveTarget(false);
    startTimer_.Cancel();
    startTimer_ = After(*this, kind_.startDelay, [this] {
        // One that is fighting already would walk off with its target still set, and never look round again.
        if (!IsOutOfAction() && !curTargetTrans) fsm.ChangeState(kind_.moveToTarget);
    });
}

// BeginLife does not clear the target itself, so one left over here would keep the start timer
// from setting the unit off in its next life.
void AIUnit::StandDown() {
    curTargetTrans = nullptr;
    curTargetOccupyPoint = nullptr;
    StopNavAgentIfReady();
}

std::string_view AIUnit::TeamTag() const {
    if (Team == CharacterTeam::White) return Const::Tags::Untagged;
    return Team == CharacterTeam::Blue ? Const::Tags::BlueAI : Const::Tags::RedAI;
}

// The order matters: a target found by the first call is aimed at in the same frame, and the goal
// check is then skipped, as it could replace the new attack with a march.
void AIUnit::UpdateIdle() {
    CheckTargetInView();
    LookAtTarget();
    if (!curTargetTrans) Fsm_IdleChcekCurPointHasOccupyFinish();
}

void AIUnit::Fsm_IdleChcekCurPointHasOccupyFinish() {
    // Only an unbroken stay outside counts: 2 s outside and a moment inside start again from 0.
    // Without a goal it stays at 0.
    strayedSeconds_ = curTargetOccupyPoint && !IsInsideTargetPoint() ? strayedSeconds_ + Time().Delta() : 0;
    if (IsDoneHere()) {
        // The point just taken is left out, or the unit could be sent back to where it stands. A
        // unit that merely strayed keeps its old goal and place.
        SetNextMoveTarget(true);
    } else if (strayedSeconds_ < StrayPatience) {
        return;
    }
    strayedSeconds_ = 0;
    fsm.ChangeState(kind_.moveToTarget);
}

bool AIUnit::IsDoneHere() const { return curTargetOccupyPoint && curTargetOccupyPoint->CurPointBelongTeam == Team; }

bool AIUnit::IsInsideTargetPoint() {
    return curTargetOccupyPoint && curTargetOccupyPoint->IsCharacterInPointInnerRange(this);
}

void AIUnit::SetNextMoveTarget(bool exincludeCurTargetOccupyPoint) {
    SetCurMoveToOccupyPoint(exincludeCurTargetOccupyPoint);
}

// A coin toss between a random point and the nearest one keeps a team from all heading the same
// way. With no controller or no point found, the goal is empty and the position is the origin.
void AIUnit::SetCurMoveToOccupyPoint(bool exincludeCurTargetOccupyPoint) {
    const Ref<OccupyPoint> leftOut = exincludeCurTargetOccupyPoint ? curTargetOccupyPoint : nullptr;
    if (!occupyModeController) {
        curTargetOccupyPoint = nullptr;
    } else if (ToolKit::RandomBool()) {
        curTargetOccupyPoint = occupyModeController->GetRandomCanOccupyPoint(Team, leftOut);
    } else {
        curTargetOccupyPoint = occupyModeController->GetClosestPointFromTarget(&GetNode(), Team, leftOut);
    }
    curTargetMovePos = curTargetOccupyPoint ? curTargetOccupyPoint->GetRandomPosInPointRange() : Vec3(0);
}

void AIUnit::ChangeToMoveToOccupyPointState() {
    curTargetTrans = nullptr;
    // The current point is not left out, so the unit may resume the goal that the fight
    // interrupted.
    SetNextMoveTarget(false);
    fsm.ChangeState(kind_.moveToTarget);
}

void AIUnit::StopNavAgentIfReady() const {
    if (!IsNavAgentReady()) return;
    navAgent->SetStopped(true);
    navAgent->SetVelocity(Vec3(0));
}

bool AIUnit::SendNavAgentToMoveTarget() const {
    if (!IsNavAgentReady()) return false;
    // Idle and attack leave the agent stopped, so a destination alone would not get it going.
    navAgent->SetStopped(false);
    navAgent->SetDestination(curTargetMovePos);
    return true;
}

}  // namespace Dunvark
