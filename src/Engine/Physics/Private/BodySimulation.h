#pragma once

#include <vector>

#include "Engine/Physics/Private/ContactTracker.h"

namespace Dunvark {

class RigidBody;
class WheelJoint;

/// Steps the running rigid bodies and joints, and moves their nodes.
class BodySimulation {
public:
    /// Before the step's callbacks, which then see every node at its simulated pose.
    void BeginStep();
    /// Simulates one physics step and reports its contacts.
    void Simulate();
    /// After the frame's last step.
    void Interpolate();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void NoteReparented() { ordered_ = false; }
    void Add(WheelJoint& joint);
    void Remove(WheelJoint& joint);
    /// Before the body leaves Bullet's world.
    void DetachJoints(const RigidBody& body);

private:
    void RunSubstep();
    void FollowNodes();
    void ShowPoses(float fraction);
    void OrderParentsFirst();

    std::vector<Ref<RigidBody>> bodies_;
    std::vector<Ref<WheelJoint>> joints_;
    ContactTracker contacts_;
    bool ordered_ = true;
};

/// The running engine's bodies.
BodySimulation& Bodies();

}  // namespace Dunvark
