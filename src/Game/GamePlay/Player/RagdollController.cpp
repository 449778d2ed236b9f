/*
 * Switches a body between animated and limp. OnCreate collects the parts once, and SetRagdoll
 * flips the animator, rigid bodies and shapes together, so that animation and physics do not both
 * drive the limbs.
 */
#include "Game/GamePlay/Player/RagdollController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(RagdollController);

void RagdollController::OnCreate() {
    animator = GetNode().Get<Animator>();
    mainCollider = GetNode().Get<Shape>();
    mainRigidbody = GetNode().Get<RigidBody>();
    ragdollRigidbodies = GetNode().GetAllInChildren<RigidBody>();
    ragdollColliders = GetNode().GetAllInChildren<Shape>();
    DisableRagdoll();
}

void RagdollController::SetRagdoll(bool limp) {
    if (animator) animator->SetEnabled(!limp);
    // A limb that was kinematic starts from rest.
    for (const Ref<RigidBody>& body : ragdollRigidbodies) body->SetKinematic(body == mainRigidbody ? limp : !limp);
    for (const Ref<Shape>& shape : ragdollColliders) {
        const bool limb = shape != mainCollider;
        // The main shape goes off while limp, so the limbs cannot collide with it. Limb shapes
        // stay on either way.
        shape->SetEnabled(limb || !limp);
        if (limb && !limp) shape->SetTrigger(false);
    }
}

}  // namespace Dunvark
