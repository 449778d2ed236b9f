#pragma once

#include "Engine/Scheduling/TimeBase.h"

namespace Dunvark {

/// What a routine yields. A wait in seconds, however short, lasts at least until the next frame.
struct Wait {
    enum class Phase : uint8_t { Frame, PhysicsStep, EndOfFrame };

    static constexpr Wait NextFrame() { return {}; }
    static constexpr Wait Seconds(float seconds) { return {.seconds = seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {.base = TimeBase::Real, .seconds = seconds}; }
    /// Until this frame has been drawn.
    static constexpr Wait EndOfFrame() { return {.phase = Phase::EndOfFrame}; }
    /// Until a physics step has been simulated.
    static constexpr Wait PhysicsStep() { return {.phase = Phase::PhysicsStep}; }

    Phase phase = Phase::Frame;
    TimeBase base = TimeBase::Scaled;
    float seconds = 0;
};

}  // namespace Dunvark
