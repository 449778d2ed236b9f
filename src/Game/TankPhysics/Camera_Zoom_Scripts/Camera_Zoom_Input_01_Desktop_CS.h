/*
 * Defines a desktop zoom input that inherits the base's empty Get_Input.
 */
#pragma once

#include "Game/TankPhysics/Camera_Zoom_Scripts/Camera_Zoom_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

class Camera_Zoom_Input_01_Desktop_CS : public Camera_Zoom_Input_00_Base_CS {};

}  // namespace Dunvark::Maruvel::Dravik
