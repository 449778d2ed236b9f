#pragma once

#include "Game/TankPhysics/TankInput.h"

namespace Dunvark::Maruvel::Dravik {

class Wheel_Control_CS;

/// Gives a chassis its drive axis. This one gives none.
class Wheel_Control_Input_00_Base_CS : public TankInput<Wheel_Control_CS> {};

}  // namespace Dunvark::Maruvel::Dravik
