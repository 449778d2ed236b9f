#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Game/GamePlay/AI/AIUnit.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

class ParticleSystem;
class SoundClip;
struct Material;

/// What the AI's tank and helicopter share. It sits on a child of its template's root, and takes that root with it.
class AIVehicle : public AIUnit, public IDriveVehicle {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    /// By now the AI manager has given it a team and the mode a place.
    void OnStart() override;

    /// Alive, not paused and moving.
    bool IsUnderWay() const;

protected:
    struct Magazine {
        int capacity = 1;
        int rounds = capacity;

        bool IsMagOk() const { return rounds > 0; }
    };

    AIVehicle(const Kind& kind, VehicleType type) : AIUnit(kind) { CurVehicleType = type; }

    /// `slowestShare` is the lowest personal factor on the speed.
    void SetUpNavAgent(float basicMoveSpeed, float slowestShare);
    /// m/s.
    float Speed() const { return Length(navAgent->Velocity()); }

    /// Counts the frame's time towards the next shot; true when that is due.
    virtual bool AdvanceFireTimer() = 0;
    /// Takes the shot that is due and starts the next wait. `target` is empty when it is dead or gone.
    virtual void TakeShot(Ref<CharacterBase> target) = 0;
    /// Whether to fire now. It gives up a target that is dead, lost or abandoned by its driver.
    bool DoShotLogic(Ref<CharacterBase> target, const Magazine& magazine);
    void SpendRound(Magazine& magazine, float refillSeconds);
    /// The shell flies through `ignoredOwner`.
    void LaunchCannonBullet(const CharacterBase& target, const Node& muzzle, int damage, Ref<Node> ignoredOwner = {});
    /// What becomes of this kind's body as it blows up.
    virtual void BreakUp() = 0;

    AssetRef<SoundClip> tankCannonFireSound;  ///< also its explosion

private:
    void EnterMoveToTarget() override;
    void Fsm_UpdateMoveToTarget() override;
    void Fsm_UpdateAttackState() override;
    void EnterDie() override;
    bool IsInsideTargetPoint() override;
    bool WouldAttack(const CharacterBase& enemy) const override { return !IsEmptyVehicle(enemy); }
    Ref<Node> ChooseTarget(const std::vector<Ref<Node>>& enemies) const override;
    void OnDamaged() override { CheckLowHpState(); }

    void OnReachedPathEnd();
    void CheckLowHpState();
    void DeadExplosiveVfxAndSfx() const;

    Ref<ParticleSystem> lowHpVfx;
    AssetRef<Material> wreckMaterial;
    int missedApproaches_ = 0;  ///< paths that ended outside the point since it set off
};

}  // namespace Dunvark
