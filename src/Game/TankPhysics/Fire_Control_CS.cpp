#include "Game/TankPhysics/Fire_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Barrel_Control_CS.h"
#include "Game/TankPhysics/Fire_Spawn_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Fire_Control_CS);

void Fire_Control_CS::DeclareFields(Fields& fields) {
    FIELD(reloadTime);
    FIELD(recoilForce);
}

void Fire_Control_CS::OnFrame() {
    reloadLeft_ -= Time().Delta();
    if (reloadLeft_ <= 0 && isSelected && GameHelper::IsDriveTank_Player() && Key_Bindings_CS::IsFireButtonPressing)
        Fire();
}

void Fire_Control_CS::Fire() {
    Node& node = GetNode();
    if (const auto spawner = node.GetInChildren<Fire_Spawn_CS>()) spawner->Fire_Linkage();
    if (const auto barrel = node.Parent()->GetInChildren<Barrel_Control_CS>()) barrel->Fire_Linkage();
    node.GetInParents<RigidBody>()->AddForceAt(-node.Forward() * recoilForce, node.Position(), Push::Impulse);
    reloadLeft_ = reloadTime;
}

}  // namespace Dunvark::Maruvel::Dravik
