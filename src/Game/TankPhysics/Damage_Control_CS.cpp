#include "Game/TankPhysics/Damage_Control_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Damage_Control_CS);

void Damage_Control_CS::DeclareFields(Fields& fields) { FIELD(durability); }

void Damage_Control_CS::Get_Damage(float damageValue) {
    if (isDead) return;
    currentDurability = std::clamp(currentDurability - damageValue, 0.0f, durability);
    if (currentDurability == 0) Start_Destroying();
}

void Damage_Control_CS::Start_Destroying() {
    isDead = true;
    GetNode().Broadcast(DestroyedMessage);
}

}  // namespace Dunvark::Maruvel::Dravik
