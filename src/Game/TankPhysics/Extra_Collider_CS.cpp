/*
 * Registers the marker component, whose only behaviour is removing itself at start.
 */
#include "Game/TankPhysics/Extra_Collider_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Extra_Collider_CS);

}  // namespace Dunvark::Maruvel::Dravik
