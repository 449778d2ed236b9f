#pragma once

#include "Engine/Rendering/Camera.h"

namespace Dunvark::Maruvel::Dravik {

/// The point that the camera rig hangs from, above the selected tank.
class Camera_Manager_CS : public Component {
public:
    static inline Ref<Camera_Manager_CS> instance;

    Ref<Camera> mainCamera;  ///< the one below it when not set

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnMessage(const Message& message) override;

    void Set_Follow_Target(Ref<Node> target, float height);
    void Control_Main_Camera(bool enabled) { mainCamera->SetEnabled(enabled); }
    /// The rig's camera, or else the camera tagged "MainCamera"; empty when there is neither.
    static Ref<Camera> MainCamera();

private:
    void Follow();

    Ref<Node> targetTranform;
    float offset = 0;  ///< m above the target
};

}  // namespace Dunvark::Maruvel::Dravik
