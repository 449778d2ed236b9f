/*
 * Registers a component type that adds no behaviour to its base class.
 */
#include "Game/TankPhysics/Fire_Control_Scripts/Fire_Control_Input_01_Desktop_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Fire_Control_Input_01_Desktop_CS);

}  // namespace Dunvark::Maruvel::Dravik
