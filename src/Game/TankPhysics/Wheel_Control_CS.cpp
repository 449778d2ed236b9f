/*
 * Each frame the input script fills moveAxis, which is mixed into one rate per track for the
 * driven wheels to read. Each physics step then works on the body itself: it sets or lifts the
 * parking brake, presses the hull down and bends its velocity along the hull. The brake judges
 * stillness by the speeds that OnFrame last measured.
 */
#include "Game/TankPhysics/Wheel_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/ID_Control_CS.h"
#include "Game/TankPhysics/Layer_Settings_CS.h"
#include "Game/TankPhysics/Wheel_Control_Scripts/Wheel_Control_Input_02_Mobile_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Wheel_Control_CS);

void Wheel_Control_CS::DeclareFields(Fields& fields) {
    FIELD(wheelTorque);
    FIELD(maxSpeed);
    FIELD(downforce);
    FIELD(rayDistance);
    FIELD(pivotTurnClamp);
    FIELD(supportBrakeTurn);
    FIELD(supportBrakeTurnTorque);
}

void Wheel_Control_CS::OnStart() {
    const auto tank = GetNode().GetInParents<ID_Control_CS>();
    bodyTransform = tank && tank->bodyTransform ? tank->bodyTransform : Ref<Node>(&GetNode());
    bodyRigidbody = bodyTransform->Get<RigidBody>();
    // This has to set inputScript, since Prepare and every later frame use it without a check.
    Set_Input_Script();
    inputScript->Prepare(this);
}

void Wheel_Control_CS::Set_Input_Script() { inputScript = GetNode().Add<Wheel_Control_Input_02_Mobile_CS>(); }

void Wheel_Control_CS::OnFrame() {
    inputScript->Get_Input();
    // In reverse the turn is mirrored, so the tank backs round as a car does with its wheel held
    // the same way.
    if (moveAxis.y < 0) moveAxis.x = -moveAxis.x;
    // The turn may not exceed the throttle, so the inner track can stop but not run backwards:
    // throttle 0.25 with turn 1 becomes turn 0.25, giving left -0.5 and right 0. Without throttle
    // the tank pivots, up to pivotTurnClamp.
    const float turnLimit = moveAxis.y != 0 ? std::abs(moveAxis.y) : pivotTurnClamp;
    moveAxis.x = std::clamp(moveAxis.x, -turnLimit, turnLimit);
    wheelLeftRate = std::clamp(-moveAxis.y - moveAxis.x, -1.0f, 1.0f);
    wheelRightRate = std::clamp(moveAxis.y - moveAxis.x, -1.0f, 1.0f);
    currentVelocityMag = Length(bodyRigidbody->Velocity());
    currentAngularVelocityMag = Length(bodyRigidbody->AngularVelocity());
}

void Wheel_Control_CS::OnPhysicsStep() {
    // Infinity until the linkage breaks, so this stays false on a whole tank. The freeze must be
    // lifted before the component goes, as nothing here would lift it later.
    if (Time().Now() > linkageBrokenAt_) {
        SetParked(false);
        return Destroy();
    }
    ControlParkingBrake();
    if (moveAxis.x == 0) bodyRigidbody->SetAngularVelocity(Flat(bodyRigidbody->AngularVelocity()));
    bodyRigidbody->AddLocalForce({0, -downforce, 0});
    ControlSliding();
    // The product makes this zero both when driving straight and when pivoting on the spot.
    if (supportBrakeTurn)
        bodyRigidbody->AddLocalTorque({0, supportBrakeTurnTorque * moveAxis.x * std::abs(moveAxis.y), 0});
}

// The time spent still adds up over several stops, and only driving off from the brake starts it again.
void Wheel_Control_CS::ControlParkingBrake() {
    // Speed in m/s and spin in rad/s are held to the same limit of 0.5.
    const float fastest = std::max(currentVelocityMag, currentAngularVelocityMag);
    if (parkingBrake) {
        if (moveAxis == Vec2(0) && fastest <= parkingBrakeVelocity) return;
        SetParked(false);
        stoppingTime = 0;
    } else if (moveAxis == Vec2(0) && fastest < parkingBrakeVelocity) {
        stoppingTime += Clock::FixedDelta;
        if (stoppingTime > parkingBrakeLag) SetParked(true);
    }
}

void Wheel_Control_CS::SetParked(bool parked) {
    if (parked == parkingBrake) return;
    parkingBrake = parked;
    // Vertical movement, pitch and roll stay free, so a parked hull can still settle on its
    // springs.
    bodyRigidbody->SetFrozen({.moveX = parked, .moveZ = parked, .turnY = parked});
}

void Wheel_Control_CS::ControlSliding() {
    constexpr float IdleDamping = 0.9f, LeastThrottle = 0.2f;
    constexpr float Grip = 32;  // m/s2
    const Quat rotation = bodyRigidbody->Rotation();
    // With no ground within reach below the hull, its velocity is left alone.
    if (!CastRay(bodyRigidbody->Position(), rotation * -Axis::Up, rayDistance,
                 {Layer_Settings_CS::Anti_Slipping_Layer_Mask, Zones::Skip}))
        return;
    const Vec3 velocity = bodyRigidbody->Velocity();
    // Per physics step, so 10 m/s falls to 9 and then 8.1. The vertical part is kept so that
    // falling is not slowed.
    if (moveAxis == Vec2(0)) return bodyRigidbody->SetVelocity(velocity * Vec3(IdleDamping, 1, IdleDamping));
    if (moveAxis.x == 0 && std::abs(moveAxis.y) < LeastThrottle) return;
    const Vec3 alongHull = rotation * Axis::Forward * (Sign(moveAxis.y) * Length(velocity));
    // Aims the whole speed along the hull, so a skid turns into forward motion instead of being
    // lost. The change is limited: with a 0.02 s step, 32 * 0.02 = 0.64 m/s at a time.
    bodyRigidbody->SetVelocity(MoveTowards(velocity, alongHull, Grip * Clock::FixedDelta));
}

// The wreck keeps its freeze through the step in which it broke up.
void Wheel_Control_CS::Destroyed_Linkage() { linkageBrokenAt_ = Time().InPhysicsStep() ? Time().Now() : -Infinity; }

}  // namespace Dunvark::Maruvel::Dravik
