#pragma once

#include "Game/TankPhysics/Wheel_Control_Scripts/Wheel_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// The keys are read by the touch input too, which every chassis in this game carries.
class Wheel_Control_Input_01_Desktop_CS : public Wheel_Control_Input_00_Base_CS {};

}  // namespace Dunvark::Maruvel::Dravik
