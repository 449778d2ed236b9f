/*
 * Registers the desktop zoom input, which adds nothing to its base class.
 */
#include "Game/TankPhysics/Camera_Zoom_Scripts/Camera_Zoom_Input_01_Desktop_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Zoom_Input_01_Desktop_CS);

}  // namespace Dunvark::Maruvel::Dravik
