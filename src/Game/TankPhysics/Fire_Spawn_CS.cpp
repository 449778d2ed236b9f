/*
 * Spawns a flash and a shell when Fire_Linkage() runs, then sets the shell moving one physics step
 * later. The routine holds on to the shell across that wait.
 */
#include "Game/TankPhysics/Fire_Spawn_CS.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Bullet_Nav_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Fire_Spawn_CS);

void Fire_Spawn_CS::DeclareFields(Fields& fields) {
    FIELD(bulletTemplate);
    FIELD(fireTemplate);
    FIELD(attackForce);
    FIELD(bulletVelocity);
    FIELD(spawnOffset);
}

void Fire_Spawn_CS::Fire_Linkage() {
    if (bulletTemplate && fireTemplate) StartRoutine(*this, Fire());
}

Routine Fire_Spawn_CS::Fire() {
    Node& muzzle = GetNode();
    Instantiate(*fireTemplate, muzzle.Position(), muzzle.Rotation(), &muzzle);
    const Ref<Node> shell =
        Instantiate(*bulletTemplate, muzzle.Position() + muzzle.Forward() * spawnOffset, muzzle.Rotation());
    shell->SetTag("Finish");
    // A shell without this component still flies, but receives no attackForce.
    if (const auto nav = shell->Get<Bullet_Nav_CS>()) nav->attackForce = attackForce;
    // Its body is made in this step; it is set going in the next.
    co_yield Wait::PhysicsStep();
    // The shell may be gone after the wait, so the Ref is tested again before its body is used.
    if (shell) shell->Get<RigidBody>()->SetVelocity(shell->Forward() * bulletVelocity);
}

}  // namespace Dunvark::Maruvel::Dravik
