/*
 * Declares a fire input that inherits everything from its base and overrides nothing.
 */
#pragma once

#include "Game/TankPhysics/Fire_Control_Scripts/Fire_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

class Fire_Control_Input_01_Desktop_CS : public Fire_Control_Input_00_Base_CS {};

}  // namespace Dunvark::Maruvel::Dravik
