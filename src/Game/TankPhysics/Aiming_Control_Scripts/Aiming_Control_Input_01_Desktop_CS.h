/*
 * Gives the base aim input a second type, with its behaviour unchanged.
 */
#pragma once

#include "Game/TankPhysics/Aiming_Control_Scripts/Aiming_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

class Aiming_Control_Input_01_Desktop_CS : public Aiming_Control_Input_00_Base_CS {};

}  // namespace Dunvark::Maruvel::Dravik
