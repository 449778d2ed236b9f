#pragma once

#include "Engine/Core/Math.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// The point at which a tank's turret aims.
class Aiming_Control_CS : public TankPart {
public:
    enum class Mode { Free, Point, Locked };

    Mode mode = Mode::Free;
    Vec3 targetPosition{0};
    Ref<Node> targetTransform;  ///< followed while locked

    void OnPhysicsStep() override;

private:
    void Destroyed_Linkage() override { Destroy(); }
};

}  // namespace Dunvark::Maruvel::Dravik
