#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Game/GamePlay/AI/AIUnit.h"
#include "Game/GamePlay/Misc/SelfHealing.h"

namespace Dunvark {

class AIWeaponLogic;
class Animator;
class TeamDeathModeController;
struct Material;

/// The AI's foot soldier, in both modes. He comes from AIMgr's pool and goes back to it a while after his death.
class AIHumanSoldier_OccupyMode : public AIUnit {
public:
    AIHumanSoldier_OccupyMode();

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void OnGetFromPool();
    void SetAIData(CharacterTeam team);
    /// New weapons, which fire under his present id and team.
    void SetAIWeaponData();
    /// -1 heals him fully.
    void AddPlayerHp(int v);

private:
    void SetUpNavAgent();
    void FindHitParts();
    void SetTeam(CharacterTeam team);
    /// Whether bullets, blasts, zones and other agents meet him.
    void SetPresent(bool present);
    void EnterIdle() override;
    void EnterDie() override;
    void GiveUpBody();
    void OnDamaged() override { healing_.OnHit(); }
    /// Heals him a step at a time once he has gone unhurt long enough.
    void CheckAutoRestore();

    // Moving.
    void SetNextMoveTarget(bool exincludeCurTargetOccupyPoint) override;
    void SetCurMoveToRandomPointForTeamDeath();
    bool IsDoneHere() const override { return isTeamDeathMatchMode || AIUnit::IsDoneHere(); }
    void EnterMoveToTarget() override;
    void Fsm_UpdateMoveToTarget() override;
    void ExitMoveToTarget() override;
    bool EnsureAgentMoveReady();
    bool HasReachedMoveTarget();
    void OnReachedMoveTarget();

    // Fighting.
    bool WouldAttack(const CharacterBase& enemy) const override;
    Ref<Node> FindAttacker(int sourceUID) const override;
    void Fsm_UpdateAttackState() override;
    void DoShotLogic(CharacterBase& target);
    bool CanFireOnlyWhenTargetInViewSector(const CharacterBase& target) const;
    float GetSectorMaxRangeForCombatChecks() const;

    AssetRef<Material> BlueMat;
    AssetRef<Material> RedMat;
    Ref<Node> SkinRenderer;  ///< the joint that all of the body's pieces hang from
    Ref<Node> ExtraItemsBg;  ///< its children are the accessories

    Ref<Animator> anm;
    Ref<TeamDeathModeController> teamDeathModeController;
    Ref<AIWeaponLogic> weaponLogic;
    std::vector<Ref<Shape>> hitPartColliders;
    SelfHealing healing_;
    bool moveStateDestinationSet = false;
    bool isTeamDeathMatchMode = false;
};

}  // namespace Dunvark
