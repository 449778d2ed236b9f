/*
 * Turns a sideways drag on the zoom button into the zoom input, which falls back to 0 once the
 * button is up.
 */
#include "Game/TankPhysics/Camera_Zoom_Scripts/Camera_Zoom_Input_02_Mobile_CS.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/TankPhysics/Camera_Zoom_CS.h"
#include "Game/TankPhysics/General_Settings_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Zoom_Input_02_Mobile_CS);

// The caller passes its own ButtonDrag, so separate readers don't disturb each other's last finger
// position.
float Camera_Zoom_Input_02_Mobile_CS::ReadZoomDrag(ButtonDrag& drag) {
    using Keys = Key_Bindings_CS;
    return drag.Read(Keys::IsZoomButtonPressing, Keys::ZoomButtonStartPosition, Keys::ZoomButtonFingerID) *
           General_Settings_CS::cameraZoomSensibilityMobile;
}

void Camera_Zoom_Input_02_Mobile_CS::Get_Input() { owner->zoomInput = ReadZoomDrag(drag_); }

}  // namespace Dunvark::Maruvel::Dravik
