/*
 * Readies an armour plate when it starts: its mesh is hidden and its shape made solid, so that
 * things strike it. A node without either part is left alone.
 */
#include "Game/TankPhysics/Armor_Collider_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Armor_Collider_CS);

void Armor_Collider_CS::DeclareFields(Fields& fields) { FIELD(damageMultiplier); }

void Armor_Collider_CS::OnStart() {
    if (const auto mesh = GetNode().Get<ModelRenderer>()) mesh->SetEnabled(false);
    if (const auto shape = GetNode().Get<Shape>()) shape->SetTrigger(false);
}

}  // namespace Dunvark::Maruvel::Dravik
