/*
 * Turns a sideways drag on the camera button into yaw for the arm.
 */
#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_02_Mobile_CS.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"
#include "Game/TankPhysics/General_Settings_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Rotate_Input_02_Mobile_CS);

void Camera_Rotate_Input_02_Mobile_CS::Get_Input() {
    using Keys = Key_Bindings_CS;
    const float moved =
        drag_.Read(Keys::IsCameraButtonPressing, Keys::CameraButtonStartPosition, Keys::CameraButtonFingerID);
    // Overwritten on each call, so lifting the finger stops the turn. A drag of 0.1 screen widths
    // at a sensibility of 50 gives 5 degrees a step.
    owner->rotationInput = {0, moved * General_Settings_CS::cameraRotationSensibilityMobile, 0};
}

}  // namespace Dunvark::Maruvel::Dravik
