#pragma once

#include "Game/TankPhysics/TankInput.h"

namespace Dunvark::Maruvel::Dravik {

class Fire_Control_CS;

/// Decides when a loaded gun fires. This one never fires it.
class Fire_Control_Input_00_Base_CS : public TankInput<Fire_Control_CS> {};

}  // namespace Dunvark::Maruvel::Dravik
