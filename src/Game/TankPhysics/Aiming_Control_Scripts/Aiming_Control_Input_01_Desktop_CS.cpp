/*
 * Registers the desktop aim input, which has no behaviour of its own.
 */
#include "Game/TankPhysics/Aiming_Control_Scripts/Aiming_Control_Input_01_Desktop_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Aiming_Control_Input_01_Desktop_CS);

}  // namespace Dunvark::Maruvel::Dravik
