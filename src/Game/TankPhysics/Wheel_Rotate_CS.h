#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/TankPhysics/TankPart.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// A driven wheel. Its side's rate caps its speed; the torque only takes it there.
class Wheel_Rotate_CS : public TankPart {
public:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Destroyed_Linkage() override;

    Ref<Wheel_Control_CS> controlScript;
    Ref<RigidBody> thisRigidbody;
    bool isLeft = false;
    float maxAngVelocity = 0;  ///< rad/s
    Vec3 initialAngles{0};
};

}  // namespace Dunvark::Maruvel::Dravik
