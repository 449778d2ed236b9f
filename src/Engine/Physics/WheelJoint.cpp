/*
 * Ties a wheel's body to a hull with a Bullet spring constraint. OnCreate finds the two bodies and
 * records where the wheel sits on the hull; enabling only registers the joint with the body
 * simulation. The constraint itself is made in BeginStep, once both bodies are in the world, and
 * disabling removes it.
 */
#include "Engine/Physics/WheelJoint.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Private/BodySimulation.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/SimulatedBody.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// The joint's frame has x along the axle and y along the spring.
constexpr int SpringAxis = 1;

// Bullet measures a body from its centre of mass, hence the subtraction. The double cross product
// makes the spring axis square to the axle; the axle must not lie along `up`, or the cross product
// vanishes.
btTransform JointFrame(const RigidBody& body, Vec3 origin, Vec3 axle, Vec3 up) {
    return ToBullet(origin - body.Settings().centerOfMass, LookRotation(Cross(axle, up), Cross(Cross(axle, up), axle)));
}

bool IsSimulated(Ref<RigidBody> body) { return body && body->Simulated().IsInWorld(); }

}  // namespace

REGISTER_COMPONENT(WheelJoint);

WheelJoint::WheelJoint() = default;

WheelJoint::~WheelJoint() = default;

void WheelJoint::DeclareFields(Fields& fields) {
    fields("hull", hull_);
    fields("stiffness", stiffness_);
    fields("damping", damping_);
    fields("travel", travel_);
}

void WheelJoint::OnCreate() {
    const Node& node = GetNode();
    wheel_ = node.Get<RigidBody>();
    // The search starts at the parent, so it cannot return the wheel's own body.
    if (!hull_ && node.Parent()) hull_ = node.Parent()->GetInParents<RigidBody>();
    if (!wheel_ || !hull_ || wheel_ == hull_) {
        Log::Error("{}: a wheel joint needs a rigid body on its node and another as its hull", node.Path());
        // Without a wheel, BeginStep returns early at each step, so the failed joint stays idle.
        wheel_ = nullptr;
        return;
    }
    const Node& hull = hull_->GetNode();
    anchor_ = hull.ToLocalDirection(node.Position() - hull.Position());
    axle_ = hull.ToLocalDirection(node.Up());
}

void WheelJoint::OnEnable() { Bodies().Add(*this); }

void WheelJoint::OnDisable() {
    Detach();
    Bodies().Remove(*this);
}

void WheelJoint::BeginStep() {
    if (!IsSimulated(wheel_) || !IsSimulated(hull_) || wheel_->IsKinematic()) return;
    if (!constraint_) Attach();
    wheel_->SetInterpolated(hull_->Settings().interpolate);
    // The most demanding of the three counts wins: world 10, hull 20 and wheel 0 give 20.
    constraint_->setOverrideNumSolverIterations(
        std::max({Physics().Dynamics().getSolverInfo().m_numIterations, hull_->Settings().solverIterations,
                  wheel_->Settings().solverIterations}));
}

void WheelJoint::Attach() {
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        hull_->Simulated().Object(), wheel_->Simulated().Object(), JointFrame(*hull_, anchor_, axle_, Axis::Up),
        JointFrame(*wheel_, Vec3(0), Axis::Up, Axis::Right));
    // Equal limits lock x and z. The wheel moves only along the spring, by default from 0.15 m
    // below its anchor to 0.25 m above.
    constraint_->setLinearLowerLimit({0, travel_.x, 0});
    constraint_->setLinearUpperLimit({0, travel_.y, 0});
    // A lower limit above the upper one leaves the axis free.
    constraint_->setAngularLowerLimit({1, 0, 0});
    // Only the axle is freed; the zeros lock the other two turns to the hull.
    constraint_->setAngularUpperLimit({-1, 0, 0});
    constraint_->enableSpring(SpringAxis, true);
    // At 25000 N/m, a steady load of 2500 N shifts the wheel by 0.1 m.
    constraint_->setStiffness(SpringAxis, stiffness_, /*limitIfNeeded=*/false);
    constraint_->setDamping(SpringAxis, damping_, /*limitIfNeeded=*/false);
    Physics().Dynamics().addConstraint(constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void WheelJoint::Detach() {
    // The world keeps a plain pointer, so the constraint must leave it before being freed.
    if (constraint_) Physics().Dynamics().removeConstraint(constraint_.get());
    constraint_.reset();
}

bool WheelJoint::Holds(const RigidBody& body) const { return hull_.Get() == &body || wheel_.Get() == &body; }

}  // namespace Dunvark
