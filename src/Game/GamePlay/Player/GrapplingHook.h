#pragma once

#include <optional>

#include "Engine/Physics/Queries.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Routine.h"

namespace Dunvark {

class GrappleEffect;
class PlayerRootDataBind;
class SoundSource;

/// Shoots a hook along the view and pulls the player to where it bit. Its state is the movement's.
class GrapplingHook : public Component {
public:
    float playerStopMinDis = 1;     ///< m from the bite at which he lets go
    float hookStopMinDis = 0.1f;    ///< m from the bite at which the head has arrived
    float hookFlySpeed = 30;        ///< share of the head's remaining way, a second
    float playerBodyFlySpeed = 17;  ///< m/s
    Vec3 hookShotHitPosition{0};
    Vec3 hookShotDir{0};  ///< from the player to the bite

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void ShootHook();
    /// Lets go if the hook is in use.
    void CancelHook();
    void ForceCancelHook();
    bool GetIsUsingHook() const;
    Vec3 GetHookDir() const { return hookShotDir; }
    /// Zero when a shot would not bite.
    Vec3 GetFpHookRayHitPoint() const;

    // The movement calls these each frame: while the head flies, and while the player does.
    void UpdateHookFlyingToHitPos();
    void UpdatePlayerState();

private:
    std::optional<Hit> CastShot() const;
    void Launch(Vec3 bite);
    void AimPull();
    void StowHead();
    void RaiseArm();
    void BlendArmTo(float weight);
    Routine BlendArm(float weight);
    void SetArmWeight(float weight);

    Ref<PlayerRootDataBind> rootDataBind;
    Ref<GrappleEffect> grappleEffect;
    Ref<SoundSource> hookGearAs;
    RoutineHandle armBlend_;
    // The head stays the player's child, so that it goes when he does; while it is out it is held at this world pose.
    Vec3 headPosition_{0};
    Quat headRotation_ = NoRotation;
};

}  // namespace Dunvark
