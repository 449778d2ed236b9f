#pragma once

#include "Engine/Rendering/Camera.h"

namespace Dunvark::Maruvel::Dravik {

/// The settings of the main camera's zoom. The rig keeps a fixed field of view, so nothing applies them.
class Camera_Zoom_CS : public Component {
public:
    Ref<Camera> mainCamera;
    float Min_FOV = 30;
    float Max_FOV = 80;
    float zoomInput = 0;

    void DeclareFields(Fields& fields) override;
    void OnMessage(const Message& message) override;
};

}  // namespace Dunvark::Maruvel::Dravik
