#pragma once

#include "Game/TankPhysics/TankInput.h"

namespace Dunvark::Maruvel::Dravik {

class Aiming_Control_CS;

/// Moves a tank's aim. This one leaves it alone, and leaves the turret and the gun to be turned by hand.
class Aiming_Control_Input_00_Base_CS : public TankInput<Aiming_Control_CS> {};

}  // namespace Dunvark::Maruvel::Dravik
