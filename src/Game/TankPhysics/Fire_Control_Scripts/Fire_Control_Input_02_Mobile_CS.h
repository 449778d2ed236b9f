#pragma once

#include "Game/TankPhysics/Fire_Control_Scripts/Fire_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Fires while the fire button is down, or when the aim button is let go; only while the player drives a tank.
class Fire_Control_Input_02_Mobile_CS : public Fire_Control_Input_00_Base_CS {
public:
    bool isAimButtonDown = false;

    void Get_Input() override;
};

}  // namespace Dunvark::Maruvel::Dravik
