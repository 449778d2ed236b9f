#pragma once

#include "Game/TankPhysics/ButtonDrag.h"
#include "Game/TankPhysics/GunCamera_Control_Scripts/GunCamera_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Times the hold of the aim button, and zooms the sight by the zoom button's drag.
class GunCamera_Control_Input_02_Mobile_CS : public GunCamera_Control_Input_00_Base_CS {
public:
    void Get_Input() override;

    bool isAimButtonDown = false;
    bool isZoomButtonDown = false;
    float pressingCount = 0;  ///< s that the aim button has been held

private:
    ButtonDrag drag_;
};

}  // namespace Dunvark::Maruvel::Dravik
