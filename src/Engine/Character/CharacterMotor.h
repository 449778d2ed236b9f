#pragma once

#include "Engine/Character/Sweeping/CapsuleMover.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class CapsuleShape;

/// Moves an upright capsule that stands on its node, colliding as the node's CapsuleShape does. Other bodies can shove
/// it aside but give it no speed. The node glides between the physics steps and over stairs; setting the node's
/// position teleports the capsule, and its rotation is left to others.
class CharacterMotor : public EngineComponent {
public:
    float radius = 0.35f;        ///< m
    float slopeLimit = 50;       ///< degrees
    float stepHeight = 0.45f;    ///< m
    float acceleration = 45;     ///< m/s², on the ground
    float braking = 55;          ///< m/s², on the ground
    float airAcceleration = 12;  ///< m/s²
    float airBraking = 2;        ///< m/s²
    float gravity = 16;          ///< m/s²; at the world's own a jump feels floaty
    float maxFallSpeed = 50;     ///< m/s

    void DeclareFields(Fields& fields) override;
    /// Adds the CapsuleShape if the node has none; its size is the motor's to set.
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// One physics step of motion, steering the level velocity towards `desiredVelocity`. In a step without this call
    /// the capsule stays where it is, even in the air.
    void Move(Vec3 desiredVelocity, float topSpeed);
    /// Leaves the ground fast enough to rise by `height` metres.
    void Jump(float height);

    /// m/s; level while grounded.
    Vec3 Velocity() const { return velocity_; }
    /// An upward velocity leaves the ground.
    void SetVelocity(Vec3 velocity);
    bool IsGrounded() const { return footing_.has_value(); }
    /// Before the last Move.
    bool WasGrounded() const { return wasGrounded_; }

    float Height() const { return height_; }
    /// Keeps the feet in place. False when there is no room to grow.
    bool TrySetHeight(float height);

private:
    void RequireFinite(bool finite, const char* what) const;
    StandingCapsule Body() const { return {feet_, radius, height_}; }
    void FollowTeleport();
    void PlaceAt(Vec3 feet);
    void Steer(Vec3 desiredVelocity);
    /// Returns this step's change of height.
    float Fall();
    void Travel(Vec3 motion);
    void FitShape() const;

    float height_ = 1.8f;  ///< m
    Ref<CapsuleShape> shape_;
    Vec3 feet_{0};
    Vec3 velocity_{0};
    std::optional<Footing> footing_;
    bool wasGrounded_ = false;
    Surroundings surroundings_;

    // What the node shows.
    Vec3 glideFrom_{0};
    Vec3 shown_{0};
    float stepLag_ = 0;  ///< m above the feet; takes up the jolt of a stair, then fades
    double steppedAt_ = 0;
    double movedAt_ = 0;
};

}  // namespace Dunvark
