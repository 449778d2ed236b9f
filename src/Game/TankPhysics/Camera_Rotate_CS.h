#pragma once

#include "Engine/Rendering/Camera.h"

namespace Dunvark::Maruvel::Dravik {

class Camera_Rotate_Input_00_Base_CS;

/// The rig's arm. The camera lies along its x axis, so y swings it round and z raises it.
class Camera_Rotate_CS : public Component {
public:
    static inline Ref<Camera_Rotate_CS> instance;

    Ref<Camera> mainCamera;  ///< the one below it when not set
    bool useDemoCamera = false;
    Vec3 rotationInput{0};  ///< degrees a physics step

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnMessage(const Message& message) override;

    void Look_At_Target(Vec3 point);
    /// Looks at the point without easing.
    void Enable_Camera(Vec3 point);
    void Reset();

protected:
    virtual void Set_Input_Script();

    Ref<Camera_Rotate_Input_00_Base_CS> inputScript;

private:
    void Rotate();

    Vec3 initialAngles{0};
    Vec3 currentAngles{0};
    Vec3 targetAngles{0};
    Vec3 currentRotationVelocity{0};
};

}  // namespace Dunvark::Maruvel::Dravik
