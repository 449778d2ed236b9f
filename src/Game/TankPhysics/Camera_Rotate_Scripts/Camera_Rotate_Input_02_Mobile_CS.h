#pragma once

#include "Game/TankPhysics/ButtonDrag.h"
#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Swings the arm round as the finger on the camera button drags sideways.
class Camera_Rotate_Input_02_Mobile_CS : public Camera_Rotate_Input_00_Base_CS {
public:
    void Get_Input() override;

private:
    ButtonDrag drag_;
};

}  // namespace Dunvark::Maruvel::Dravik
