#include "Engine/Host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Dunvark {

float FramePacer::WaitForNextFrame(int frameRateCap) {
    if (frameRateCap > 0) due_ += WallClock::duration(std::chrono::seconds(1)) / frameRateCap;
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    due_ = std::max(due_, WallClock::now());
    std::this_thread::sleep_until(due_);

    const WallClock::time_point now = WallClock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace Dunvark
