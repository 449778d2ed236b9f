#pragma once

#include "Engine/Core/Math.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"
#include "Game/TankPhysics/Wheel_Control_Scripts/Wheel_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Drives by the HUD's buttons, or by W, A, S, D and X.
class Wheel_Control_Input_02_Mobile_CS : public Wheel_Control_Input_00_Base_CS {
public:
    void Get_Input() override;

private:
    // Throttle per second.
    static constexpr float DriveRate = 2, BrakeRate = 4, CoastRate = 0.2f;
    static constexpr float ReverseThrottle = -0.5f, LeastTurningThrottle = 0.25f;
    /// The turn's smooth time, in frames: it all but arrives within the frame.
    static constexpr float TurnSmoothFrames = 0.2f;

    static float TurnTarget();
    /// Sets the throttle's target, and returns the rate at which to approach it.
    float ChooseThrottle();

    Vec2 currentAxis{0};
    Vec2 targetAxis{0};
    float turnVelocity = 0;  ///< of currentAxis.x, per second
};

}  // namespace Dunvark::Maruvel::Dravik
