#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Animator;
class RigidBody;
class Shape;

/// Hands a body's limbs to its animator, as at first, or to the physics.
class RagdollController : public Component {
public:
    void OnCreate() override;

    void DisableRagdoll() { SetRagdoll(false); }
    void EnableRagdoll() { SetRagdoll(true); }

private:
    void SetRagdoll(bool limp);

    Ref<Animator> animator;
    Ref<Shape> mainCollider;
    Ref<RigidBody> mainRigidbody;
    // The main ones included.
    std::vector<Ref<RigidBody>> ragdollRigidbodies;
    std::vector<Ref<Shape>> ragdollColliders;
};

}  // namespace Dunvark
