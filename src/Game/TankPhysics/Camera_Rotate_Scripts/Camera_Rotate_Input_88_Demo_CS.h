#pragma once

#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// A slow automatic orbit, for showing a tank off.
class Camera_Rotate_Input_88_Demo_CS : public Camera_Rotate_Input_00_Base_CS {
public:
    void Get_Input() override;
};

}  // namespace Dunvark::Maruvel::Dravik
