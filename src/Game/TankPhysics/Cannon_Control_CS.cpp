/*
 * Pitches the gun to hit the aim point, allowing for the shell's drop, or back to a local pitch of
 * 0 when nothing is tracked. Local pitch is negative upwards, so the computed elevation changes
 * sign before the gun turns towards it within the limits fixed at start.
 */
#include "Game/TankPhysics/Cannon_Control_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Cannon_Control_CS);

void Cannon_Control_CS::DeclareFields(Fields& fields) {
    TurningPart::DeclareFields(fields);
    FIELD(maxElevation);
    FIELD(maxDepression);
}

void Cannon_Control_CS::OnStart() {
    TurningPart::OnStart();
    turretBaseTransform = GetNode().Parent();
    angleX = DeltaAngle(0, GetNode().LocalEuler().x);
    // From a start pitch of 0, 15 up and 10 down give -15 and 10, so highest_ is the clamp's lower
    // bound.
    highest_ = angleX - maxElevation;
    lowest_ = angleX + maxDepression;
}

float Cannon_Control_CS::BallisticElevation(Vec3 target) const {
    constexpr float Gravity = -9.81f;  // m/s2
    constexpr float Unreachable = 45;  // degrees: the farthest throw
    const Vec3 gun = GetNode().Position();
    const float d = Length(Flat(target - gun));
    const float h = target.y - gun.y;
    const float a = Gravity * d * d / (2 * bulletVelocity * bulletVelocity);
    float angle = Unreachable;
    // At no horizontal distance a is 0 and can't be a divisor; then, as when out of range, 45
    // stands.
    if (a != 0) {
        // Solves a*t*t + d*t + a - h = 0 for t, the tangent of the angle, taking the flatter arc.
        // With d = 100, h = 0 and a velocity of 50, a is -19.62 and the angle about 11.6 degrees.
        const float discriminant = (d / a) * (d / a) / 4 - (a - h) / a;
        if (discriminant >= 0) angle = glm::degrees(std::atan(-0.5f * d / a - std::sqrt(discriminant)));
    }
    const Vec3 base = turretBaseTransform->Forward();
    // The arc is measured from the horizon, so the base's own pitch comes off.
    return angle - glm::degrees(std::atan2(base.y, Length(Flat(base))));
}

void Cannon_Control_CS::OnPhysicsStep() {
    const float goal = isTracking && aimingScript
                           ? -(BallisticElevation(aimingScript->targetPosition) + aimingScript->adjustAngle.y)
                           : 0;
    angleX = std::clamp(angleX + TurnStep(DeltaAngle(angleX, goal), aimingScript ? aimingScript->cannonTurnRate : 0),
                        highest_, lowest_);
    const Vec3 currentLocalAngles = GetNode().LocalEuler();
    GetNode().SetLocalEuler({angleX, currentLocalAngles.y, currentLocalAngles.z});
}

void Cannon_Control_CS::Destroyed_Linkage() {
    const Vec3 currentLocalAngles = GetNode().LocalEuler();
    GetNode().SetLocalEuler({lowest_, currentLocalAngles.y, currentLocalAngles.z});
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
