/*
 * Guards the way from game code to the simulated body: each value is checked, and a bad one is
 * logged and dropped. Settings live here and are read by SimulatedBody through a reference, so
 * most changes work from the next step without further calls. Mass and the kinematic switch are
 * built into the Bullet object, so their setters withdraw it and let the next step rebuild it.
 * Position and Rotation first follow the scene node, and the moving calls write to the node before
 * they adjust the pose.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Private/BodySimulation.h"
#include "Engine/Physics/Private/SimulatedBody.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

bool IsPositive(float value) { return IsFinite(value) && value > 0; }

// NaN fails each of these comparisons. Infinity passes for the drags and the speed cap, where it
// means a full stop and no cap.
bool IsSound(const BodySettings& settings) {
    return IsPositive(settings.mass) && IsPositive(settings.inertiaScale) && settings.drag >= 0 &&
           settings.angularDrag >= 0 && settings.maxAngularSpeed >= 0;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void FrozenAxes::DeclareFields(Fields& fields) {
    FIELD(moveX);
    FIELD(moveY);
    FIELD(moveZ);
    FIELD(turnX);
    FIELD(turnY);
    FIELD(turnZ);
}

RigidBody::RigidBody() : simulated_(std::make_unique<SimulatedBody>(*this)) {}

// Defined here because deleting the simulated body needs its full type.
RigidBody::~RigidBody() = default;

void RigidBody::DeclareFields(Fields& fields) {
    fields("mass", settings_.mass);
    fields("centerOfMass", settings_.centerOfMass);
    fields("inertiaScale", settings_.inertiaScale);
    fields("drag", settings_.drag);
    fields("angularDrag", settings_.angularDrag);
    fields("maxAngularSpeed", settings_.maxAngularSpeed);
    fields("solverIterations", settings_.solverIterations);
    fields("gravity", settings_.gravity);
    fields("kinematic", settings_.kinematic);
    fields("interpolate", settings_.interpolate);
    fields("continuous", settings_.continuous);
    fields("frozen", settings_.frozen);
}

void RigidBody::OnEnable() {
    // One bad value resets all the settings to their defaults, not just that one. The assignment
    // is made in place, so the reference held by the simulated body stays good.
    if (!Accept(IsSound(settings_), "mass, inertia scale, drag or angular speed cap")) settings_ = {};
    Bodies().Add(*this);
    ReassignShapes();
}

void RigidBody::OnDisable() {
    Bodies().Remove(*this);
    // Stop comes as well, because Withdraw alone would keep the velocities and pending forces for
    // the next time the body is enabled.
    simulated_->Withdraw();
    simulated_->Stop();
    ReassignShapes();
}

void RigidBody::OnReparented() { Bodies().NoteReparented(); }

// The compound lists its children in the order of the old shapes, so it must be emptied before the
// next step.
void RigidBody::OnShapesChanged() { simulated_->Withdraw(); }

void RigidBody::SetMass(float mass) {
    if (!Accept(IsPositive(mass), "mass")) return;
    settings_.mass = mass;
    // Both the inertia and the mass given to Bullet come from this value and are set only while
    // the body is built. The velocity is kept.
    simulated_->Withdraw();
}

void RigidBody::SetDrag(float drag) {
    if (Accept(drag >= 0, "drag")) settings_.drag = drag;
}

void RigidBody::SetAngularDrag(float drag) {
    if (Accept(drag >= 0, "angular drag")) settings_.angularDrag = drag;
}

void RigidBody::SetMaxAngularSpeed(float radiansPerSecond) {
    if (Accept(radiansPerSecond >= 0, "angular speed cap")) settings_.maxAngularSpeed = radiansPerSecond;
}

void RigidBody::SetSolverIterations(int count) { settings_.solverIterations = count; }

void RigidBody::SetGravity(bool gravity) { settings_.gravity = gravity; }

void RigidBody::SetKinematic(bool kinematic) {
    // Without this, setting the same value again would halt a moving body and detach its joints.
    if (kinematic == settings_.kinematic) return;
    settings_.kinematic = kinematic;
    simulated_->Withdraw();
    simulated_->Stop();
}

void RigidBody::SetFrozen(FrozenAxes frozen) { settings_.frozen = frozen; }

Vec3 RigidBody::Velocity() const { return simulated_->Velocity(); }

Vec3 RigidBody::AngularVelocity() const { return simulated_->AngularVelocity(); }

void RigidBody::SetVelocity(Vec3 velocity) {
    // The value is checked even for a kinematic body, which then ignores it without a message.
    if (Accept(IsFinite(velocity), "velocity") && !IsKinematic()) simulated_->SetVelocity(velocity);
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (Accept(IsFinite(velocity), "angular velocity") && !IsKinematic()) simulated_->SetAngularVelocity(velocity);
}

void RigidBody::AddForce(Vec3 force, Push push) {
    if (Accept(IsFinite(force), "force") && !IsKinematic()) simulated_->AddForce(force, push);
}

void RigidBody::AddLocalForce(Vec3 force, Push push) { AddForce(Rotation() * force, push); }

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, Push push) {
    if (!Accept(IsFinite(force) && IsFinite(worldPoint), "force or point")) return;
    // Bullet turns a body about its centre of mass, so the arm starts there and not at the node's
    // position.
    const Vec3 arm = worldPoint - (Position() + Rotation() * settings_.centerOfMass);
    AddForce(force, push);
    // A push that disregards mass is made a true force first, as a torque has to go through the
    // inertia. An Acceleration of 3 on a mass of 2 is a force of 6, and at right angles to an arm
    // of 0.5 it gives a torque of 3. AddForce still gets the push unchanged.
    AddTorque(Cross(arm, DisregardsMass(push) ? force * Mass() : force), Lasts(push) ? Push::Force : Push::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, Push push) {
    if (Accept(IsFinite(torque), "torque") && !IsKinematic()) simulated_->AddTorque(torque, push);
}

void RigidBody::AddLocalTorque(Vec3 torque, Push push) { AddTorque(Rotation() * torque, push); }

Vec3 RigidBody::Position() const {
    // Takes in what was done to the node since the last call, so the answer is not left over from
    // the last step.
    simulated_->FollowNode();
    return simulated_->Pose().Current().position;
}

Quat RigidBody::Rotation() const {
    simulated_->FollowNode();
    return simulated_->Pose().Current().rotation;
}

void RigidBody::MovePosition(Vec3 position) {
    if (!Accept(IsFinite(position), "position")) return;
    GetNode().SetPosition(position);
    // The pose learns whether the move was made within a physics step; Teleport makes no such
    // difference and takes the node's pose outright.
    simulated_->Pose().TakePosition(GetNode(), Time().InPhysicsStep());
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!Accept(IsFinite(rotation), "rotation")) return;
    GetNode().SetRotation(rotation);
    simulated_->Pose().TakeRotation(GetNode(), Time().InPhysicsStep());
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
    if (!Accept(IsFinite(position) && IsFinite(rotation), "pose")) return;
    GetNode().SetPose(position, rotation);
    simulated_->Pose().Take(GetNode());
}

// Gives the verdict back so that callers can test and leave in one line; it changes nothing
// itself.
bool RigidBody::Accept(bool valid, std::string_view what) const {
    if (!valid) Log::Error("{}: the rigid body refuses an invalid {}", GetNode().Path(), what);
    return valid;
}

}  // namespace Dunvark
