/*
 * Turns button state and time into camera input, written to the owner. The mobile classes read the
 * shared Key_Bindings_CS fields, take the finger's movement from a ButtonDrag and scale it by a
 * sensitivity from General_Settings_CS. The demo class needs no touch and works from the clock.
 */
#include "Game/TankPhysics/Camera/CameraInputs.h"

#include "Engine/Core/Clock.h"
#include "Engine/Host/Display.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/TankPhysics/Camera/Camera_Rotate_CS.h"
#include "Game/TankPhysics/Camera/Camera_Zoom_CS.h"
#include "Game/TankPhysics/Camera/GunCamera_Control_CS.h"
#include "Game/TankPhysics/General_Settings_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

namespace {

using Keys = Key_Bindings_CS;

constexpr float DemoDegreesPerStep = 0.1f;
constexpr float DemoSwayRate = 0.5f;  // rad/s
constexpr float AimHoldSeconds = 0.25f;

// The drag comes by reference because it remembers the finger's position between calls; each input
// keeps its own.
float ReadZoom(ButtonDrag& drag) {
    return drag.Read(Keys::IsZoomButtonPressing, Keys::ZoomButtonStartPosition, Keys::ZoomButtonFingerID) *
           General_Settings_CS::cameraZoomSensibilityMobile;
}

}  // namespace

REGISTER_COMPONENT(Camera_Rotate_Input_01_Desktop_CS);
REGISTER_COMPONENT(Camera_Rotate_Input_02_Mobile_CS);
REGISTER_COMPONENT(Camera_Zoom_Input_01_Desktop_CS);
REGISTER_COMPONENT(Camera_Zoom_Input_02_Mobile_CS);
REGISTER_COMPONENT(GunCamera_Control_Input_01_Desktop_CS);
REGISTER_COMPONENT(GunCamera_Control_Input_02_Mobile_CS);
REGISTER_COMPONENT(Camera_Rotate_Input_88_Demo_CS);

float ButtonDrag::Read(bool pressing, Vec2 startPosition, int fingerID) {
    if (pressing && !isDown_) previousX_ = startPosition.x;
    isDown_ = pressing;
    if (!pressing) return 0;
    const float from = previousX_;
    for (const TouchEvent& touch : Input().Touches()) {
        if (touch.id == fingerID) previousX_ = touch.position.x;
    }
    return (previousX_ - from) / Screen().Size().x;
}

void Camera_Rotate_Input_02_Mobile_CS::Get_Input() {
    const float moved =
        drag_.Read(Keys::IsCameraButtonPressing, Keys::CameraButtonStartPosition, Keys::CameraButtonFingerID);
    // Dragging across half the screen adds up to 0.5 times the sensitivity, whatever the
    // resolution.
    owner->rotationInput = {0, moved * General_Settings_CS::cameraRotationSensibilityMobile, 0};
}

void Camera_Rotate_Input_88_Demo_CS::Get_Input() {
    // The second component is a constant 0.1 a call, while the third swings between -0.1 and 0.1
    // about every 12.6 s.
    owner->rotationInput = Vec3(0, 1, std::sin(DemoSwayRate * Time().Now())) * DemoDegreesPerStep;
}

void Camera_Zoom_Input_02_Mobile_CS::Get_Input() { owner->zoomInput = ReadZoom(drag_); }

void GunCamera_Control_Input_02_Mobile_CS::Get_Input() {
    // Runs only when the button changes, so a press and a release each restart the count.
    if (isAimButtonDown != Keys::IsAimButtonPressing) {
        isAimButtonDown = Keys::IsAimButtonPressing;
        pressingCount = 0;
        if (!isAimButtonDown) {
            // A fresh drag forgets the old finger, and without the zero the owner would keep the
            // last zoom value.
            drag_ = {};
            owner->zoomInput = 0;
            return;
        }
    }
    // While the gun camera is on the drag sets the zoom, and the hold time stands still.
    if (owner->gunCamera->IsEnabled()) {
        owner->zoomInput = ReadZoom(drag_);
    } else if (isAimButtonDown) {
        // Stops at the hold limit: frames of 0.1 s give 0.1, 0.2, then 0.25.
        pressingCount = std::min(pressingCount + Time().Delta(), AimHoldSeconds);
    }
}

}  // namespace Dunvark::Maruvel::Dravik
