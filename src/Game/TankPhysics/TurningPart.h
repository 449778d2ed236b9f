#pragma once

#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

class Aiming_Control_CS;

/// What the turret and the gun share: turning about one axis, easing the rate in and out, either by itself towards a
/// goal or at the rate that the aiming asks for.
class TurningPart : public TankPart {
public:
    float rotationSpeed = 15;       ///< degrees/s
    float accelerationTime = 0.2f;  ///< s from still to full rate
    float decelerationTime = 0.2f;  ///< s from full rate to still
    float bulletVelocity = 250;     ///< m/s; the muzzle's, once started
    bool isTurning = false;
    bool isTracking = false;
    float turnRate = 0;  ///< -1..1
    float previousTurnRate = 0;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;

    void Start_Tracking() { isTurning = isTracking = true; }
    void Stop_Tracking() { isTracking = false; }

protected:
    /// Degrees to turn in this physics step. `goalDiff` is the way to the goal while tracking, and to the home
    /// angle otherwise; `manualRate` is read when the aiming does not turn by itself.
    float TurnStep(float goalDiff, float manualRate);

    Ref<Aiming_Control_CS> aimingScript;

private:
    float AutomaticStep(float diff);
    float ManualStep(float wanted);
};

}  // namespace Dunvark::Maruvel::Dravik
