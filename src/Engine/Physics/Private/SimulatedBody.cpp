/*
 * Drives one rigid body through Bullet's world, from the pose of its scene node to a new pose
 * after the step. BeginStep takes up the node's pose, builds the compound shape if need be and
 * enters the world; BeginSubstep and EndSubstep run around each solver pass; EndStep hands the
 * result to pose_. Forces that last gather in acceleration_ and angularAcceleration_ until EndStep
 * clears them, while impulses change the velocity at once. Withdraw undoes Assemble and Join, so
 * that the next BeginStep builds both anew from the current settings and shapes.
 */
#include "Engine/Physics/Private/SimulatedBody.h"

#include "Engine/Physics/Private/BodySimulation.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float FallAcceleration = 9.81f;  // m/s^2
/// m^2; that of a ball one metre across.
constexpr float ShapelessInertiaPerKg = 0.1f;

Vec3 FreeMoves(const FrozenAxes& frozen) { return Vec3(!frozen.moveX, !frozen.moveY, !frozen.moveZ); }
Vec3 FreeTurns(const FrozenAxes& frozen) { return Vec3(!frozen.turnX, !frozen.turnY, !frozen.turnZ); }

/// Whether the poses differ by more than rounding error.
bool Differ(const btTransform& a, const btTransform& b) {
    // Serves for metres and for the rows of the rotation alike: a turn of 0.01 rad moves a row by
    // about 0.01, well over the limit.
    constexpr float Tolerance = 1e-3f;
    float largest = a.getOrigin().distance(b.getOrigin());
    for (int row = 0; row < 3; ++row) largest = std::max(largest, a.getBasis()[row].distance(b.getBasis()[row]));
    return largest > Tolerance;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner)
    : owner_(owner), settings_(owner.Settings()), object_(1, nullptr, &compound_) {
    object_.setUserPointer(this);
    // BeginStep adds the fall itself, so the world's own gravity must stay out or the body would
    // fall twice as hard.
    object_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet calls its contact-added callback only for pairs in which an object has this flag.
    object_.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

const SimulatedBody* SimulatedBody::Of(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<const SimulatedBody*>(object.getUserPointer()) : nullptr;
}

Vec3 SimulatedBody::ApproachVelocity(Vec3 worldPoint) const {
    return approachVelocity_ + Cross(approachSpin_, worldPoint - substepStart_);
}

void SimulatedBody::AddForce(Vec3 force, Push push) {
    // With a mass of 2, a Force of 10 adds 5 m/s^2 for the coming step and an Impulse of 10 adds 5
    // m/s now.
    const Vec3 change = DisregardsMass(push) ? force : force / settings_.mass;
    if (Lasts(push)) {
        acceleration_ += change;
    } else {
        SetVelocity(Velocity() + change);
    }
}

void SimulatedBody::AddTorque(Vec3 torque, Push push) {
    // inertia_ is set in Assemble; before that it is a mere 1 on each axis.
    Assemble();
    const Quat rotation = owner_.Rotation();
    // The inertia is known along the body's axes only, so the torque is turned into them, divided
    // and turned back. Unrotated, a torque of 10 about an axis with an inertia of 2 gives 5
    // rad/s^2.
    const Vec3 change = DisregardsMass(push) ? torque : rotation * (Inverse(rotation) * torque / inertia_);
    if (Lasts(push)) {
        angularAcceleration_ += change;
    } else {
        SetAngularVelocity(AngularVelocity() + change);
    }
}

void SimulatedBody::Stop() {
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
    acceleration_ = angularAcceleration_ = approachVelocity_ = approachSpin_ = Vec3(0);
    pose_.Take(owner_.GetNode());
}

void SimulatedBody::FollowNode() {
    if (settings_.kinematic || !owner_.IsRunning()) {
        pose_.Take(owner_.GetNode());
    } else {
        pose_.Follow(owner_.GetNode());
    }
}

// Joints let go before the body leaves the world. The velocities stay, so a body that is rebuilt
// for a new mass or shape moves on as before; callers that want it at rest call Stop as well.
void SimulatedBody::Withdraw() {
    if (IsInWorld()) {
        Bodies().DetachJoints(owner_);
        Physics().Dynamics().removeRigidBody(&object_);
    }
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(compound_.getNumChildShapes() - 1);
    assembled_ = false;
}

void SimulatedBody::Assemble() {
    if (assembled_) return;
    assembled_ = true;
    for (const Ref<Shape>& shape : owner_.SolidShapes()) {
        const Collider& collider = shape->GetCollider();
        compound_.addChildShape(ChildPose(collider), &collider.Form());
    }
    // Adding a child only widens the bounds and removing one by index leaves them, so a rebuilt
    // body would keep its former extent here. Bullet reckons a compound's inertia from these
    // bounds.
    compound_.recalculateLocalAabb();

    // Found for 1 kg and then scaled: without shapes, a mass of 5 and an inertia scale of 1 give
    // 0.1 * 5 = 0.5 on each axis.
    btVector3 perKg = ToBullet(Vec3(ShapelessInertiaPerKg));
    if (compound_.getNumChildShapes() > 0) compound_.calculateLocalInertia(1, perKg);
    inertia_ = FromBullet(perKg) * settings_.mass * settings_.inertiaScale;
}

// The body gets the layers of all its shapes together, as Bullet filters whole bodies. Mass comes
// before addRigidBody, because a mass of 0 is what makes Bullet take the body in as static.
void SimulatedBody::Join() {
    LayerMask group{0};
    LayerMask met{0};
    for (const Ref<Shape>& shape : owner_.SolidShapes()) {
        group.bits |= LayerMask::Of(shape->GetCollider().Layer()).bits;
        met.bits |= shape->GetCollider().MetLayers().bits;
    }
    const float share = settings_.kinematic ? 0 : 1;
    object_.setMassProps(settings_.mass * share, ToBullet(inertia_ * share));
    object_.updateInertiaTensor();
    object_.forceActivationState(settings_.kinematic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    Physics().Dynamics().addRigidBody(&object_, static_cast<int>(group.bits), static_cast<int>(met.bits));
}

// Bullet puts a body's origin at its centre of mass, so each child is shifted back by it: an
// offset of (0, 1, 0) with the centre at (0, 0.5, 0) gives (0, 0.5, 0).
btTransform SimulatedBody::ChildPose(const Collider& collider) const {
    const Node& body = owner_.GetNode();
    const Node& node = collider.GetShape().GetNode();
    if (&node == &body) return ToBullet(collider.Offset() - settings_.centerOfMass, NoRotation);

    const Quat rotation = Inverse(body.Rotation()) * node.Rotation();
    const Vec3 origin = body.ToLocalDirection(node.Position() - body.Position());
    if (!IsFinite(origin) || !IsFinite(rotation)) return btTransform::getIdentity();
    return ToBullet(origin + rotation * collider.Offset() - settings_.centerOfMass, rotation);
}

// Counts on the children standing in the order of SolidShapes, as Assemble added them; a change to
// that list must go through Withdraw first.
void SimulatedBody::FollowShapes() {
    int index = 0;
    for (const Ref<Shape>& shape : owner_.SolidShapes()) {
        const btTransform pose = ChildPose(shape->GetCollider());
        if (Differ(pose, compound_.getChildTransform(index))) compound_.updateChildTransform(index, pose);
        ++index;
    }
}

void SimulatedBody::BeginStep() {
    FollowNode();
    Assemble();
    FollowShapes();
    const auto& [position, rotation] = pose_.Current();
    // EndStep takes the same shift off again. This comes before Join, so that the body enters the
    // world in its right place.
    object_.setCenterOfMassTransform(ToBullet(position + rotation * settings_.centerOfMass, rotation));
    if (!IsInWorld()) Join();
    Physics().Dynamics().updateSingleAabb(&object_);
    object_.setLinearFactor(ToBullet(FreeMoves(settings_.frozen)));
    object_.setAngularFactor(ToBullet(FreeTurns(settings_.frozen)));
    if (settings_.gravity) acceleration_.y -= FallAcceleration;
}

void SimulatedBody::BeginSubstep(float seconds) {
    if (settings_.kinematic) return;
    object_.applyCentralForce(ToBullet(acceleration_ * settings_.mass));
    // Dividing keeps the direction however strong the drag is: 10 m/s with a drag of 2 over 0.05 s
    // becomes 10 / 1.1, about 9.09.
    SetVelocity(Velocity() / (1 + settings_.drag * seconds));
    // Torque acts ahead of the solver and under the cap, so that a wheel capped at 0 drives nothing.
    SetAngularVelocity((AngularVelocity() + angularAcceleration_ * seconds) / (1 + settings_.angularDrag * seconds));
    LimitVelocities();
    substepStart_ = FromBullet(object_.getWorldTransform().getOrigin());
    // Kept from before the solver runs, since a contact changes the velocities that Bullet holds.
    approachVelocity_ = Velocity();
    approachSpin_ = AngularVelocity();
}

void SimulatedBody::EndSubstep() { LimitVelocities(); }

void SimulatedBody::EndStep() {
    // Stands before the kinematic check, or the fall added by each BeginStep would pile up in a
    // kinematic body.
    acceleration_ = angularAcceleration_ = Vec3(0);
    if (settings_.kinematic) return;
    const Quat rotation = glm::normalize(FromBullet(object_.getOrientation()));
    const Vec3 position = FromBullet(object_.getCenterOfMassPosition()) - rotation * settings_.centerOfMass;
    pose_.SetCurrent({position, rotation});
}

void SimulatedBody::LimitVelocities() {
    SetVelocity(Velocity() * FreeMoves(settings_.frozen));
    SetAngularVelocity(ClampLength(AngularVelocity() * FreeTurns(settings_.frozen), settings_.maxAngularSpeed));
}

}  // namespace Dunvark
