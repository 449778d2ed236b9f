/*
 * Advances the rigid bodies in fixed steps and keeps their nodes in line with them. In a step,
 * BeginStep() takes up what game code did to the nodes, then Simulate() runs the substeps, moves
 * the nodes and reports contacts. Interpolate() afterwards blends the nodes between the last two
 * poses. The body list is sorted lazily, whenever ordered_ has been cleared.
 */
#include "Engine/Physics/Private/BodySimulation.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Private/ContinuousSweep.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/SimulatedBody.h"
#include "Engine/Physics/WheelJoint.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr int Substeps = 2;
constexpr float SubstepSeconds = Clock::FixedDelta / Substeps;

int Depth(Ref<RigidBody> body) {
    int depth = 0;
    for (Ref<Node> node = body->GetNode().Parent(); node; node = node->Parent()) ++depth;
    return depth;
}

}  // namespace

void BodySimulation::BeginStep() {
    // Must come before ShowPoses(), which would overwrite the changes made to the nodes.
    FollowNodes();
    ShowPoses(1);
    for (const auto& body : bodies_) body->Simulated().Pose().BeginStep();
}

void BodySimulation::Simulate() {
    Physics().Sync();
    for (const auto& body : bodies_) body->Simulated().BeginStep();
    for (const auto& joint : joints_) joint->BeginStep();
    for (int i = 0; i < Substeps; ++i) RunSubstep();
    for (const auto& body : bodies_) body->Simulated().EndStep();
    ShowPoses(1);
    contacts_.Report();
}

void BodySimulation::RunSubstep() {
    btDiscreteDynamicsWorld& dynamics = Physics().Dynamics();
    for (const auto& body : bodies_) body->Simulated().BeginSubstep(SubstepSeconds);
    // With 0 as the substep limit Bullet advances by exactly this time and keeps no remainder of
    // its own.
    dynamics.stepSimulation(SubstepSeconds, 0);
    // Read in each substep, as a brief touch may be gone by the next.
    contacts_.Collect(*dynamics.getDispatcher());
    for (const auto& body : bodies_) {
        body->Simulated().EndSubstep();
        if (body->Settings().continuous && !body->IsKinematic()) StopAtFirstSurface(body->Simulated(), contacts_);
    }
}

void BodySimulation::Interpolate() {
    FollowNodes();
    ShowPoses(Time().StepFraction());
}

void BodySimulation::FollowNodes() {
    for (const auto& body : bodies_) body->Simulated().FollowNode();
}

void BodySimulation::ShowPoses(float fraction) {
    // Moving a parent carries its children along, so a child placed first would be shifted off its
    // pose.
    OrderParentsFirst();
    for (const auto& body : bodies_) {
        if (body->IsKinematic()) continue;
        body->Simulated().Pose().Show(body->GetNode(), body->Settings().interpolate ? fraction : 1);
    }
}

void BodySimulation::OrderParentsFirst() {
    if (std::exchange(ordered_, true)) return;
    // An insertion sort: stable, quick on a list that is nearly in order, and free of allocation.
    for (auto next = bodies_.begin(); next != bodies_.end(); ++next) {
        // Depths 0, 2, 1: the 1 is rotated in before the 2. Equal depths keep their order.
        std::rotate(std::ranges::upper_bound(bodies_.begin(), next, Depth(*next), {}, Depth), next, next + 1);
    }
}

void BodySimulation::Add(RigidBody& body) {
    // Sets the previous pose as well, so a new body does not glide in from an old one.
    body.Simulated().Pose().Take(body.GetNode());
    bodies_.emplace_back(&body);
    ordered_ = false;
}

void BodySimulation::Remove(RigidBody& body) { std::erase(bodies_, Ref(&body)); }

void BodySimulation::Add(WheelJoint& joint) { joints_.emplace_back(&joint); }

void BodySimulation::Remove(WheelJoint& joint) { std::erase(joints_, Ref(&joint)); }

void BodySimulation::DetachJoints(const RigidBody& body) {
    for (const auto& joint : joints_) {
        if (joint->Holds(body)) joint->Detach();
    }
}

}  // namespace Dunvark
