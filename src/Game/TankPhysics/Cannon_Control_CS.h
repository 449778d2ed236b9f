#pragma once

#include "Game/TankPhysics/TurningPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Elevates the gun, below the turret's base, to the angle at which a shell falls on the aim point.
class Cannon_Control_CS : public TurningPart {
public:
    float maxElevation = 15;   ///< degrees up from the start pitch
    float maxDepression = 10;  ///< degrees down from it
    float angleX = 0;          ///< local pitch, degrees; negative is up

    Cannon_Control_CS() { rotationSpeed = 10; }
    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// Degrees above the turret base's plane at which a shell of `bulletVelocity` falls on the point.
    float BallisticElevation(Vec3 target) const;

private:
    void Destroyed_Linkage() override;

    Ref<Node> turretBaseTransform;
    // Pitch limits, degrees.
    float highest_ = 0;
    float lowest_ = 0;
};

}  // namespace Dunvark::Maruvel::Dravik
