/*
 * Registers the component, which adds nothing to its base class.
 */
#include "Game/TankPhysics/Wheel_Control_Scripts/Wheel_Control_Input_01_Desktop_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Wheel_Control_Input_01_Desktop_CS);

}  // namespace Dunvark::Maruvel::Dravik
