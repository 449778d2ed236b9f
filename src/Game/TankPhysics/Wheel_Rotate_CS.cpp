/*
 * Drives one wheel at the rate the chassis has set for its side: the rate's sign picks the
 * torque's direction and its size caps the spin. After each frame's work only the spin angle is
 * left free.
 */
#include "Game/TankPhysics/Wheel_Rotate_CS.h"

#include "Engine/Physics/SphereShape.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Wheel_Rotate_CS);

void Wheel_Rotate_CS::OnStart() {
    controlScript = GetNode().GetInParents<Wheel_Control_CS>();
    thisRigidbody = GetNode().Get<RigidBody>();
    isLeft = IsLeftWheel(GetNode());
    initialAngles = GetNode().LocalEuler();
    // Ground speed over radius: 10 m/s on a 0.5 m wheel is 20 rad/s.
    maxAngVelocity = controlScript->maxSpeed / GetNode().Get<SphereShape>()->Radius();
}

void Wheel_Rotate_CS::OnPhysicsStep() {
    const float rate = isLeft ? controlScript->wheelLeftRate : controlScript->wheelRightRate;
    thisRigidbody->AddLocalTorque({0, Sign(rate) * controlScript->wheelTorque, 0});
    // A rate of 0 makes the cap 0, which brakes the wheel instead of letting it roll.
    thisRigidbody->SetMaxAngularSpeed(std::abs(rate) * maxAngVelocity);
}

void Wheel_Rotate_CS::OnFrame() {
    GetNode().SetLocalEuler({initialAngles.x, GetNode().LocalEuler().y, initialAngles.z});
}

void Wheel_Rotate_CS::Destroyed_Linkage() {
    // Endless drag locks the wheel of a wreck.
    GetNode().Get<RigidBody>()->SetAngularDrag(Infinity);
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
