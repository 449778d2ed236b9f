#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/AI/MiniFsm.h"
#include "Game/GamePlay/Misc/CharacterBase.h"

namespace Dunvark {

class InViewChecker;
class OccupyModeController;
class OccupyPoint;

/// What the AI's soldiers and vehicles share: four states, heading for capture points, looking for enemies, taking
/// hits and fighting back. How a unit moves, shoots and dies is up to the subclass.
class AIUnit : public CharacterBase {
public:
    void OnCreate() override;
    void OnFrame() override;

    void BeHit(int damage, int hitSourceCharacterUID, CharacterTeam team, DamageType damageType) override;
    void OnDead() override { fsm.ChangeState(kind_.die); }
    /// The living come to rest for good; the dead stay down.
    void OnPause() override;

    Ref<Dunvark::NavAgent> NavAgent() const { return navAgent; }
    FsmStateType CurState() const { return fsm.CurState(); }
    /// Empty while it has none.
    Ref<Node> CurTarget() const { return curTargetTrans; }

protected:
    /// What is fixed for one kind of unit.
    struct Kind {
        FsmStateType idle;
        FsmStateType moveToTarget;
        FsmStateType attack;
        FsmStateType die;
        int maxHp;
        float startDelay;           ///< s from getting its data to setting off
        float maxAttackDis;         ///< m
        float navAgentRotSpeed;     ///< degrees/s while it is not aiming
        std::string_view hitSound;  ///< tells the player that he hit
    };

    explicit AIUnit(const Kind& kind) : kind_(kind) {}

    /// Full hit points and a first goal; it sets off after its kind's delay.
    void BeginLife();
    bool IsOutOfAction() const { return IsDead() || IsPaused; }
    std::string_view TeamTag() const;

    // The states' actions.
    virtual void EnterIdle() { StopNavAgentIfReady(); }
    virtual void EnterMoveToTarget() = 0;
    virtual void Fsm_UpdateMoveToTarget() = 0;
    virtual void ExitMoveToTarget() {}
    virtual void Fsm_UpdateAttackState() = 0;
    /// The unit has stopped and dropped its target and goal. It must raise OnSoldierDead.
    virtual void EnterDie() = 0;

    // Goals.
    virtual void SetNextMoveTarget(bool exincludeCurTargetOccupyPoint);
    /// A capture point to take, and a place in it to head for.
    void SetCurMoveToOccupyPoint(bool exincludeCurTargetOccupyPoint);
    /// Whether an idle unit should pick its next goal.
    virtual bool IsDoneHere() const;
    virtual bool IsInsideTargetPoint();
    /// Gives up the fight for a new goal.
    void ChangeToMoveToOccupyPointState();

    // Moving.
    bool IsNavAgentReady() const { return navAgent && navAgent->IsOnMesh(); }
    void StopNavAgentIfReady() const;
    /// False when the agent is not ready.
    bool SendNavAgentToMoveTarget() const;

    // Fighting.
    /// Whether it takes on an enemy that it sees.
    virtual bool WouldAttack(const CharacterBase& /*enemy*/) const { return true; }
    /// Among enemies that it sees and would attack: the nearest, and the first of equals.
    virtual Ref<Node> ChooseTarget(const std::vector<Ref<Node>>& enemies) const;
    /// After a hit has taken its hit points.
    virtual void OnDamaged() {}
    virtual Ref<Node> FindAttacker(int sourceUID) const;
    /// What turns towards the target.
    virtual Node& AimingNode() const { return GetNode(); }
    void CheckTargetInView();
    void LookAtTarget();
    /// Empty when the target is dead or gone.
    Ref<CharacterBase> LivingTarget() const;
    bool IsRetaliating() const { return keepBeHitBackAttackTimer > 0; }
    void RunDownRetaliation();
    /// A unit that is fighting back holds on to a target that is too far or out of sight.
    bool HasLostTarget(const CharacterBase& target, bool isVisible) const;
    static bool IsVehicle(const CharacterBase& character);
    /// One of the player's vehicles that he is not in.
    static bool IsEmptyVehicle(const CharacterBase& character);

    const Kind kind_;
    MiniFsm fsm;
    Ref<Dunvark::NavAgent> navAgent;
    Ref<InViewChecker> inViewChecker;
    Ref<OccupyPoint> curTargetOccupyPoint;
    Vec3 curTargetMovePos{0};

private:
    void BuildStates();
    void UpdateIdle();
    void Fsm_IdleChcekCurPointHasOccupyFinish();
    void StandDown();

    void StaggerSightChecks();
    bool IsLivingEnemy(Ref<CharacterBase> character) const;
    Ref<Node> GetTargetInView() const;
    void Attack(Ref<Node> target);
    void OnBeHitFindHitSourceCharacter(int sourceUID);
    void ReportHitToPlayer() const;
    void ReportKillToPlayer() const;

    Ref<OccupyModeController> occupyModeController;
    Ref<Node> curTargetTrans;
    float checkInViewAttackTimer = 0;    ///< s gathered towards the next look round
    float keepBeHitBackAttackTimer = 0;  ///< s left of fighting back
    float strayedSeconds_ = 0;           ///< spent idle outside the point that it came to take
    TimerHandle startTimer_;
};

}  // namespace Dunvark
