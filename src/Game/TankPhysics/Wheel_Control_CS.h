#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/TankPhysics/TankPart.h"
#include "Game/TankPhysics/Wheel_Control_Scripts/Wheel_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// The chassis: turns the drive axis into a rate for each track, and keeps the body from sliding and spinning.
class Wheel_Control_CS : public TankPart {
public:
    float wheelTorque = 5000;  ///< N m on each driven wheel
    float maxSpeed = 10;       ///< m/s
    float downforce = 25000;   ///< N
    float rayDistance = 1;     ///< m from the body within which it is on the ground
    float pivotTurnClamp = 0.5f;
    bool supportBrakeTurn = false;
    float supportBrakeTurnTorque = 50000;  ///< N m

    Vec2 moveAxis{0};          ///< turn and throttle
    float wheelLeftRate = 0;   ///< forwards is negative
    float wheelRightRate = 0;  ///< forwards is positive
    float currentVelocityMag = 0;
    float currentAngularVelocityMag = 0;
    bool parkingBrake = false;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    /// Adds the input that this chassis listens to.
    virtual void Set_Input_Script();

private:
    static constexpr float parkingBrakeVelocity = 0.5f;
    static constexpr float parkingBrakeLag = 0.5f;  ///< s

    void Destroyed_Linkage() override;
    void ControlParkingBrake();
    void SetParked(bool parked);
    void ControlSliding();

    Ref<Node> bodyTransform;
    Ref<RigidBody> bodyRigidbody;
    Ref<Wheel_Control_Input_00_Base_CS> inputScript;
    float stoppingTime = 0;  ///< s spent nearly still
    /// Game time of the physics step in which the tank broke up; the freeze lifts in the next step.
    double linkageBrokenAt_ = Infinity;
};

}  // namespace Dunvark::Maruvel::Dravik
