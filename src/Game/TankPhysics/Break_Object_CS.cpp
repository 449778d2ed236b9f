/*
 * Waits for the first solid shape to enter the zone, then after lagTime puts the broken version at
 * the prop's position and rotation and destroys the prop.
 */
#include "Game/TankPhysics/Break_Object_CS.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Timer.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Break_Object_CS);

void Break_Object_CS::DeclareFields(Fields& fields) {
    FIELD(brokenObject);
    FIELD(lagTime);
}

void Break_Object_CS::OnZoneEnter(Shape& other) {
    if (!isLiving || other.IsTrigger()) return;
    // Cleared at once, so further entries during the delay start no second timer.
    isLiving = false;
    After(*this, lagTime, [this] { Break(); });
}

void Break_Object_CS::Break() {
    Node& node = GetNode();
    if (brokenObject) Instantiate(*brokenObject, node.Position(), node.Rotation());
    node.Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
