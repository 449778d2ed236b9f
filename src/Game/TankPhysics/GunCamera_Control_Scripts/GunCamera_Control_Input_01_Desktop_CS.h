/*
 * Declares a sight input that keeps the empty Get_Input() of its base class.
 */
#pragma once

#include "Game/TankPhysics/GunCamera_Control_Scripts/GunCamera_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

class GunCamera_Control_Input_01_Desktop_CS : public GunCamera_Control_Input_00_Base_CS {};

}  // namespace Dunvark::Maruvel::Dravik
