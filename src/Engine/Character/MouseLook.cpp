/*
 * Adds up look input into a yaw and a pitch of its own and writes both as whole rotations, so
 * turns that others give these nodes are overwritten.
 */
#include "Engine/Character/MouseLook.h"

#include "Engine/Character/CharacterMotor.h"
#include "Engine/Core/Fields.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(MouseLook);

void MouseLook::DeclareFields(Fields& fields) {
    FIELD(lateralSensitivity);
    FIELD(verticalSensitivity);
    FIELD(minPitch);
    FIELD(maxPitch);
}

void MouseLook::Init(Node& character, Node& camera) {
    yaw_ = character.Euler().y;
    // Brings the angle to the signed range that the pitch limits use: 350 degrees becomes -10.
    pitch_ = DeltaAngle(0, camera.LocalEuler().x);
}

void MouseLook::LookRotation(CharacterMotor& motor, Node& camera) {
    yaw_ = Repeat(yaw_ + Input().Axis("Mouse X") * lateralSensitivity, 360);
    pitch_ = std::clamp(pitch_ - Input().Axis("Mouse Y") * verticalSensitivity, minPitch, maxPitch);
    motor.GetNode().SetEuler({0, yaw_, 0});
    camera.SetLocalEuler({pitch_, 0, 0});
}

}  // namespace Dunvark
