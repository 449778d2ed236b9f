#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Physics/ShapeOwner.h"

namespace Dunvark {

class SimulatedBody;

/// How a vector given to AddForce or AddTorque acts. The first two last for the next physics step, the others act at
/// once; Acceleration and VelocityChange disregard the mass.
enum class Push { Force, Acceleration, Impulse, VelocityChange };

/// World axes along which a body cannot move, or about which it cannot turn.
struct FrozenAxes {
    bool moveX = false, moveY = false, moveZ = false;
    bool turnX = false, turnY = false, turnZ = false;

    void DeclareFields(Fields& fields);
};

/// What a designer sets on a rigid body.
struct BodySettings {
    float mass = 1;             ///< kg
    Vec3 centerOfMass{0};       ///< m from the node, along its axes
    float inertiaScale = 1;     ///< times the inertia that the shapes give
    float drag = 0;             ///< 1/s
    float angularDrag = 0.05f;  ///< 1/s; Infinity stops all turning
    float maxAngularSpeed = 7;  ///< rad/s
    int solverIterations = 0;   ///< for its joints, when more than the world's
    bool gravity = true;
    bool kinematic = false;    ///< moved by its node alone
    bool interpolate = false;  ///< the node is shown between the last two physics steps
    bool continuous = false;   ///< sweeps ahead, so that it passes through nothing at any speed
    FrozenAxes frozen;
};

/// Moves its node by simulation, with the shapes at and below the node. Moving the node, or one above it, from game
/// code teleports the body; the simulated motion of a body above it does not. Settings and velocities may be set while
/// it is hidden, and hiding it brings it to rest. A value that is not a number is refused with a logged error.
class RigidBody : public ShapeOwner {
public:
    RigidBody();
    ~RigidBody() override;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    const BodySettings& Settings() const { return settings_; }
    float Mass() const { return settings_.mass; }
    bool IsKinematic() const { return settings_.kinematic; }
    void SetMass(float mass);
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    void SetMaxAngularSpeed(float radiansPerSecond);
    void SetSolverIterations(int count);
    void SetGravity(bool gravity);
    /// Making a body kinematic brings it to rest.
    void SetKinematic(bool kinematic);
    void SetInterpolated(bool interpolate) { settings_.interpolate = interpolate; }
    void SetContinuous(bool continuous) { settings_.continuous = continuous; }
    void SetFrozen(FrozenAxes frozen);

    Vec3 Velocity() const;         ///< m/s
    Vec3 AngularVelocity() const;  ///< rad/s about the world's axes
    // A kinematic body disregards these, and every force.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, Push push = Push::Force);
    void AddLocalForce(Vec3 force, Push push = Push::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    void AddLocalTorque(Vec3 torque, Push push = Push::Force);

    // The simulated pose, which an interpolated node trails by up to one step.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Inside a physics step an interpolated node glides to the new pose; otherwise it is there at once.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    /// Keeps the velocities, and takes along the bodies below the node.
    void Teleport(Vec3 position, Quat rotation);

    /// For the physics module only.
    SimulatedBody& Simulated() const { return *simulated_; }

private:
    void OnShapesChanged() override;
    /// Logs an error that names the node unless `valid`.
    bool Accept(bool valid, std::string_view what) const;

    BodySettings settings_;
    std::unique_ptr<SimulatedBody> simulated_;
};

}  // namespace Dunvark
