#pragma once

#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Turns the turret to the aim point, or home without one, easing in and out.
class Turret_Control_CS : public TankPart {
public:
    float rotationSpeed = 15;       ///< degrees/s
    float accelerationTime = 0.2f;  ///< s
    float decelerationTime = 0.2f;  ///< s

    void DeclareFields(Fields& fields) override;
    void OnPhysicsStep() override;

private:
    void Destroyed_Linkage() override { Destroy(); }
    float WantedYaw() const;

    float turnRate = 0;  ///< -1..1
};

}  // namespace Dunvark::Maruvel::Dravik
