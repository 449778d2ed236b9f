#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scheduling/Routine.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

class Aiming_Control_Input_00_Base_CS;
class Cannon_Control_CS;
class Turret_Control_CS;

/// The point at which a tank's turret and gun aim, on the body.
class Aiming_Control_CS : public TankPart {
public:
    enum class Mode { Free, Point, Locked };

    static constexpr float spherecastRadius = 3;  ///< m
    static constexpr float angleRange = 10;       ///< degrees off a tap within which a tank is locked on

    Ref<Turret_Control_CS> turretControlScript;
    Ref<Cannon_Control_CS> cannonControlScript;
    bool useAutoTurn = false;  ///< turret and gun turn by themselves, rather than at the rates below
    Mode mode = Mode::Free;
    Vec3 targetPosition{0};
    Ref<Node> targetTransform;  ///< followed while locked
    Vec2 adjustAngle{0};        ///< degrees of yaw and pitch added to the goals
    float turretTurnRate = 0;   ///< -1..1, when turned by hand
    float cannonTurnRate = 0;   ///< -1..1, when turned by hand

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnMessage(const Message& message) override;

    /// Tells the turret and the gun whether to follow the aim point, by the mode.
    void Switch_Mode();
    /// Locks onto the tank nearest to a tap, in pixels, or frees the aim when the tap is on this tank.
    void Touch_Lock(Vec2 screenPoint);

protected:
    virtual void Set_Input_Script();

    Ref<Aiming_Control_Input_00_Base_CS> inputScript;

private:
    void Destroyed_Linkage() override;
    Routine LookAtTargetNextStep();

    Ref<Node> rootTransform;
    Ref<RigidBody> bodyRigidbody;
};

}  // namespace Dunvark::Maruvel::Dravik
