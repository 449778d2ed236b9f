/*
 * Registers the desktop input for the camera arm and adds no behaviour.
 */
#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_01_Desktop_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Rotate_Input_01_Desktop_CS);

}  // namespace Dunvark::Maruvel::Dravik
