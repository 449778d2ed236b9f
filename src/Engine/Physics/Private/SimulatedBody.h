#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "Engine/Physics/Private/BodyPose.h"
#include "Engine/Physics/Private/Convert.h"
#include "Engine/Physics/RigidBody.h"

namespace Dunvark {

class Collider;

inline bool Lasts(Push push) { return push == Push::Force || push == Push::Acceleration; }
inline bool DisregardsMass(Push push) { return push == Push::Acceleration || push == Push::VelocityChange; }

/// The run-time state of one RigidBody. It joins Bullet's world at its first step and never sleeps. A kinematic one
/// is a static object that is put down anew each step: having no velocity, it shoves other bodies but flings none.
class SimulatedBody {
public:
    explicit SimulatedBody(RigidBody& owner);

    /// Null for a shape without a body.
    static const SimulatedBody* Of(const btCollisionObject& object);

    btRigidBody& Object() { return object_; }
    BodyPose& Pose() { return pose_; }
    bool IsInWorld() const { return object_.isInWorld(); }

    Vec3 Velocity() const { return FromBullet(object_.getLinearVelocity()); }
    Vec3 AngularVelocity() const { return FromBullet(object_.getAngularVelocity()); }
    /// Of the body's point, as this substep began.
    Vec3 ApproachVelocity(Vec3 worldPoint) const;
    void SetVelocity(Vec3 velocity) { object_.setLinearVelocity(ToBullet(velocity)); }
    void SetAngularVelocity(Vec3 velocity) { object_.setAngularVelocity(ToBullet(velocity)); }
    void AddForce(Vec3 force, Push push);
    void AddTorque(Vec3 torque, Push push);
    /// Drops the velocities and the pending forces.
    void Stop();

    void FollowNode();
    /// Leaves Bullet's world and lets go of the shapes; the next step builds the body anew.
    void Withdraw();

    void BeginStep();
    void BeginSubstep(float seconds);
    void EndSubstep();
    void EndStep();
    /// The way that the centre of mass went in this substep.
    Vec3 SubstepMotion() const { return FromBullet(object_.getWorldTransform().getOrigin()) - substepStart_; }

private:
    void Assemble();
    void Join();
    void FollowShapes();
    btTransform ChildPose(const Collider& collider) const;
    void LimitVelocities();

    RigidBody& owner_;
    const BodySettings& settings_;
    btCompoundShape compound_{false};
    btRigidBody object_;
    BodyPose pose_;
    bool assembled_ = false;
    Vec3 inertia_{1};              ///< kg m^2 about the body's axes
    Vec3 acceleration_{0};         ///< m/s^2, for the next step
    Vec3 angularAcceleration_{0};  ///< rad/s^2, for the next step
    Vec3 substepStart_{0};
    Vec3 approachVelocity_{0};
    Vec3 approachSpin_{0};
};

}  // namespace Dunvark
