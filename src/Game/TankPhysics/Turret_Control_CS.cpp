#include "Game/TankPhysics/Turret_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Turret_Control_CS);

void Turret_Control_CS::DeclareFields(Fields& fields) {
    FIELD(rotationSpeed);
    FIELD(accelerationTime);
    FIELD(decelerationTime);
}

float Turret_Control_CS::WantedYaw() const {
    const auto aiming = GetNode().GetInParents<Aiming_Control_CS>();
    if (!aiming || aiming->mode == Aiming_Control_CS::Mode::Free) return 0;
    const Vec3 local = GetNode().Parent()->ToLocalDirection(aiming->targetPosition - GetNode().Position());
    return glm::degrees(std::atan2(local.x, local.z));
}

void Turret_Control_CS::OnPhysicsStep() {
    Vec3 angles = GetNode().LocalEuler();
    const float diff = DeltaAngle(angles.y, WantedYaw());
    const float fullStep = rotationSpeed * Clock::FixedDelta;
    const float braking = decelerationTime * std::abs(rotationSpeed * turnRate);
    const float easeTime = std::abs(diff) > braking ? accelerationTime : decelerationTime;
    turnRate =
        MoveTowards(turnRate, std::clamp(diff / (fullStep + braking), -1.0f, 1.0f), Clock::FixedDelta / easeTime);
    angles.y += turnRate * fullStep;
    GetNode().SetLocalEuler(angles);
}

}  // namespace Dunvark::Maruvel::Dravik
