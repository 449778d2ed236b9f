#pragma once

#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Keys and mouse turn the battle's own orbit camera, not this arm.
class Camera_Rotate_Input_01_Desktop_CS : public Camera_Rotate_Input_00_Base_CS {};

}  // namespace Dunvark::Maruvel::Dravik
