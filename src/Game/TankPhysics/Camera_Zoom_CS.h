#pragma once

#include "Engine/Rendering/Camera.h"
#include "Game/TankPhysics/Camera_Zoom_Scripts/Camera_Zoom_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// The settings of the main camera's zoom. The rig keeps a fixed field of view, so nothing applies them.
class Camera_Zoom_CS : public Component {
public:
    Ref<Camera> mainCamera;
    float Min_FOV = 30;
    float Max_FOV = 80;
    float zoomInput = 0;
    // The zoom's state; kept, though nothing moves it.
    float targetFOV = 0;
    float currentFOV = 0;
    float currentZoomVelocity = 0;
    Ref<Camera_Zoom_Input_00_Base_CS> inputScript;

    void DeclareFields(Fields& fields) override;
    void OnMessage(const Message& message) override;
};

}  // namespace Dunvark::Maruvel::Dravik
