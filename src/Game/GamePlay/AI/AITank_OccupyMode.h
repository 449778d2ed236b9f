#pragma once

#include <vector>

#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AIVehicle.h"

namespace Dunvark {

struct Hit;
struct WeaponPropertySObj;

/// The AI's tank: it hugs the ground, fights with cannon or machine gun, and runs soldiers over.
class AITank_OccupyMode final : public AIVehicle {
public:
    AITank_OccupyMode();

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override { RamSoldiers(); }
    void OnLateFrame() override { StickOnGround(); }

private:
    bool AdvanceFireTimer() override;
    void TakeShot(Ref<CharacterBase> target) override;
    void BreakUp() override { atkRotTran->SetActive(false); }
    Node& AimingNode() const override { return *atkRotTran; }

    void StickOnGround();
    void RamSoldiers();
    void ChangeUseWeaponTypeByTime();
    float& FireTimer() { return isUseCannon ? cannonFireTimer : gunFireTimer; }
    float FireInterval() const;
    void OnCannonWeaponFire(const CharacterBase& target);
    void OnMachineGunFire(Ref<CharacterBase> target);
    void OnMachineGunBulletHit(const Hit& hit) const;

    Ref<Node> atkRotTran;      ///< turns towards the target
    Ref<Node> turretRotTrans;  ///< keeps its pitch and roll on the hull
    Ref<Node> machineGunMuzzleTrans;
    Ref<Node> cannonMuzzleTrans;
    Ref<ParticleSystem> cannonFireVfx;
    Ref<ParticleSystem> gunFireVfx;
    AssetRef<WeaponPropertySObj> tankMachineGunWeaponData;
    LayerMask StickGroundLayer;
    LayerMask ramLayers;  ///< of the soldiers' bodies

    bool isUseCannon = true;
    float cannonFireTimer = 0;  ///< s
    float gunFireTimer = 0;     ///< s
    Magazine cannonMag_;
    Magazine gunMag_;
    // Degrees: the turret's pitch and roll on the hull.
    float turretFixedLocalEulerX = 0;
    float turretFixedLocalEulerZ = 0;
    std::vector<Ref<CharacterBase>> touchingBodies_;  ///< that overlapped the hull in the last physics step
};

}  // namespace Dunvark
