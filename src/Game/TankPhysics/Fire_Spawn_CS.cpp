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
    if (!bulletTemplate || !fireTemplate) return;
    Node& muzzle = GetNode();
    Instantiate(*fireTemplate)->SetParent(&muzzle, Keep::LocalPose);
    const Ref<Node> shell = Instantiate(*bulletTemplate);
    shell->SetPose(muzzle.Position() + muzzle.Forward() * spawnOffset, muzzle.Rotation());
    shell->SetTag("Finish");
    shell->Get<Bullet_Nav_CS>()->attackForce = attackForce;
    shell->Get<RigidBody>()->SetVelocity(muzzle.Forward() * bulletVelocity);
}

}  // namespace Dunvark::Maruvel::Dravik
