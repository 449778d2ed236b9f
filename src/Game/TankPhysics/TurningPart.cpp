/*
 * Works out how far a part turns in one physics step by easing turnRate, a share of rotationSpeed,
 * towards a wanted rate. TurnStep picks the path: the manual one follows the rate it is given, the
 * automatic one slows down as the goal nears. Both keep turnRate between calls, so each must run
 * once per physics step.
 */
#include "Game/TankPhysics/TurningPart.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"
#include "Game/TankPhysics/Fire_Spawn_CS.h"
#include "Game/TankPhysics/ID_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

void TurningPart::DeclareFields(Fields& fields) {
    FIELD(rotationSpeed);
    FIELD(accelerationTime);
    FIELD(decelerationTime);
}

void TurningPart::OnStart() {
    aimingScript = GetNode().GetInParents<Aiming_Control_CS>();
    const auto tank = GetNode().GetInParents<ID_Control_CS>();
    const Ref<Node> root = tank ? Ref<Node>(&tank->GetNode()) : Ref<Node>(&GetNode().Root());
    if (const auto muzzle = root->GetInChildren<Fire_Spawn_CS>()) bulletVelocity = muzzle->bulletVelocity;
}

float TurningPart::TurnStep(float goalDiff, float manualRate) {
    if (aimingScript && !aimingScript->useAutoTurn) return ManualStep(manualRate);
    return isTurning ? AutomaticStep(goalDiff) : 0;
}

float TurningPart::AutomaticStep(float diff) {
    constexpr float HomeTolerance = 0.01f;  // degrees
    // Only a part that has stopped tracking comes to rest here; while tracking, isTurning stays
    // set so that it can follow a moving goal.
    if (!isTracking && std::abs(diff) < HomeTolerance) {
        isTurning = false;
        return 0;
    }
    const float dt = Clock::FixedDelta;
    const float braking = decelerationTime * std::abs(rotationSpeed * previousTurnRate);
    // Full rate until the goal is within braking range, then in proportion. At 15 degrees/s, full
    // rate and 0.2 s, braking is 3 degrees; with a 0.02 s step, 1.5 degrees to go asks for 1.5 /
    // 3.3 = 0.45. The step's own travel keeps the divisor above zero at rest.
    const float wanted = Clamp01(std::abs(diff) / (rotationSpeed * dt + braking)) * Sign(diff);
    turnRate = MoveTowards(turnRate, wanted, dt / (std::abs(diff) > braking ? accelerationTime : decelerationTime));
    previousTurnRate = turnRate;
    return turnRate * rotationSpeed * dt;
}

float TurningPart::ManualStep(float wanted) {
    const float dt = Clock::FixedDelta;
    if (wanted != 0) {
        isTurning = true;
        turnRate = MoveTowards(turnRate, wanted, dt / accelerationTime);
    } else if (isTurning) {
        turnRate = MoveTowards(turnRate, 0, dt / decelerationTime);
        isTurning = turnRate != 0;
    }
    return turnRate * rotationSpeed * dt;
}

}  // namespace Dunvark::Maruvel::Dravik
