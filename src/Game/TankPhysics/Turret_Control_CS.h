#pragma once

#include "Game/TankPhysics/TurningPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Turns the turret about its parent's up axis to the aim point, or home without one.
class Turret_Control_CS : public TurningPart {
public:
    float angleY = 0;  ///< local yaw, degrees

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Destroyed_Linkage() override;
    float WantedYaw() const;
};

}  // namespace Dunvark::Maruvel::Dravik
