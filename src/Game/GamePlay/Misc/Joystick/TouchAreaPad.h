#pragma once

#include "Game/GamePlay/Misc/Joystick/LookPadBase.h"

namespace Dunvark {

/// The vehicles' look pad, and the tank's fire and brake buttons, which work only while the player drives a tank.
class TouchAreaPad : public LookPadBase<TouchAreaPad> {
public:
    /// Lifts both buttons, whatever is driven.
    static void ResetTankData();

    void OnCreate() override;

    void TankShotPress();
    void TankShotRelease();
    void TankBreakPress(const PointerEvent& event);
    void TankBreakRelease();
};

}  // namespace Dunvark
