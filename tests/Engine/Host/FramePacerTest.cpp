/*
 * Checks that the frame cap holds after a stall.
 */
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Host/FramePacer.h"

namespace Dunvark {
namespace {

TEST(FramePacer, NeverOutrunsTheCapEvenAfterAStall) {
    FramePacer pacer;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    float seconds = 0;
    // The 50 ms stall counts towards the first frame, and five more of 10 ms each make 0.1 s.
    for (int i = 0; i < 6; ++i) seconds += pacer.WaitForNextFrame(100);
    EXPECT_GE(seconds, 0.099f);
}

}  // namespace
}  // namespace Dunvark
