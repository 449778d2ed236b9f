/*
 * Turns the camera's arm towards target angles that player or demo input keeps shifting. A frame
 * stores its input in rotationInput; a physics step adds that to the target, limits the elevation
 * and eases the current angles after it. Both stop while the camera is disabled.
 */
#include "Game/TankPhysics/Camera_Rotate_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_02_Mobile_CS.h"
#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_88_Demo_CS.h"

namespace Dunvark::Maruvel::Dravik {

namespace {

constexpr float MinElevation = -10;
constexpr float MaxElevation = 90;
constexpr float SmoothSeconds = 2 * Clock::FixedDelta;

}  // namespace

REGISTER_COMPONENT(Camera_Rotate_CS);

void Camera_Rotate_CS::DeclareFields(Fields& fields) {
    FIELD(mainCamera);
    FIELD(useDemoCamera);
}

void Camera_Rotate_CS::OnCreate() {
    instance = this;
    initialAngles = GetNode().LocalEuler();
    // Brings the angle into -180 to 180, so that 350 becomes -10 and the elevation clamp doesn't
    // take it for a steep climb.
    initialAngles.z = DeltaAngle(0, initialAngles.z);
    currentAngles = targetAngles = initialAngles;
    if (!mainCamera) mainCamera = GetNode().GetInChildren<Camera>();
    Set_Input_Script();
    inputScript->Prepare(this);
}

void Camera_Rotate_CS::Set_Input_Script() {
    if (useDemoCamera) {
        inputScript = GetNode().Add<Camera_Rotate_Input_88_Demo_CS>();
    } else {
        inputScript = GetNode().Add<Camera_Rotate_Input_02_Mobile_CS>();
    }
}

void Camera_Rotate_CS::OnFrame() {
    if (mainCamera->IsEnabled()) inputScript->Get_Input();
}

void Camera_Rotate_CS::OnPhysicsStep() {
    if (mainCamera->IsEnabled()) Rotate();
}

void Camera_Rotate_CS::OnMessage(const Message& message) {
    if (message.name == "Pause") SetEnabled(!message.Argument<bool>());
}

void Camera_Rotate_CS::Look_At_Target(Vec3 point) {
    const float bearing = SignedAngle(Axis::Forward, Flat(point - GetNode().Position()), Axis::Up);
    // Turns a world bearing into a local yaw, with the initial yaw as an offset: bearing 100,
    // parent 30 and initial 90 give 100 - (30 - 90) = 160.
    targetAngles.y = bearing - (GetNode().Parent()->Euler().y - initialAngles.y);
}

void Camera_Rotate_CS::Enable_Camera(Vec3 point) {
    Look_At_Target(point);
    currentAngles = targetAngles;
    Rotate();
}

void Camera_Rotate_CS::Reset() {
    currentAngles = targetAngles = initialAngles;
    Rotate();
}

void Camera_Rotate_CS::Rotate() {
    // The input is not cleared here, so it counts again on each step until a frame overwrites it.
    targetAngles += rotationInput;
    targetAngles.z = std::clamp(targetAngles.z, MinElevation, MaxElevation);
    for (const int axis : {1, 2}) {
        currentAngles[axis] = SmoothDampAngle(currentAngles[axis], targetAngles[axis], currentRotationVelocity[axis],
                                              SmoothSeconds, Clock::FixedDelta);
    }
    GetNode().SetLocalEuler(currentAngles);
}

}  // namespace Dunvark::Maruvel::Dravik
