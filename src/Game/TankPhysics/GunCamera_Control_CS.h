#pragma once

#include "Engine/Rendering/Camera.h"

namespace Dunvark::Maruvel::Dravik {

class GunCamera_Control_Input_00_Base_CS;

/// The gunner's sight and its zoom. It starts switched off.
class GunCamera_Control_CS : public Component {
public:
    Ref<Camera> gunCamera;  ///< its node's when not set
    float minFOV = 5;
    float maxFOV = 50;
    std::string reticleName = "Reticle";
    float zoomInput = 0;  ///< share of the field of view, each frame

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;

    /// The sight has a single mode.
    void Switch_Mode(int /*mode*/) {}

protected:
    virtual void Set_Input_Script();

    Ref<GunCamera_Control_Input_00_Base_CS> inputScript;

private:
    void Zoom();

    float targetFOV = 0;
    float currentZoomVelocity = 0;
    bool isSelected = false;
};

}  // namespace Dunvark::Maruvel::Dravik
