#pragma once

#include "Game/TankPhysics/ButtonDrag.h"
#include "Game/TankPhysics/Camera_Zoom_Scripts/Camera_Zoom_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Zooms as the finger on the zoom button drags sideways.
class Camera_Zoom_Input_02_Mobile_CS : public Camera_Zoom_Input_00_Base_CS {
public:
    void Get_Input() override;

    /// Shares of the field of view for a drag, read through the zoom button's flags.
    static float ReadZoomDrag(ButtonDrag& drag);

private:
    ButtonDrag drag_;
};

}  // namespace Dunvark::Maruvel::Dravik
