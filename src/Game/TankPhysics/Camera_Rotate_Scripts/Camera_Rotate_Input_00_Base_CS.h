#pragma once

#include "Game/TankPhysics/TankInput.h"

namespace Dunvark::Maruvel::Dravik {

class Camera_Rotate_CS;

/// Gives the camera arm its turn for each physics step. This one gives none.
class Camera_Rotate_Input_00_Base_CS : public TankInput<Camera_Rotate_CS> {};

}  // namespace Dunvark::Maruvel::Dravik
