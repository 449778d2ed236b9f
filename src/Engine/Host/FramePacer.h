#pragma once

#include <chrono>

namespace Dunvark {

/// Ties the frames of a real-time loop to the wall clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due under the cap (0 for none), and returns the seconds since the last frame.
    float WaitForNextFrame(int frameRateCap);

private:
    using WallClock = std::chrono::steady_clock;

    WallClock::time_point lastFrame_ = WallClock::now();
    WallClock::time_point due_ = lastFrame_;
};

}  // namespace Dunvark
