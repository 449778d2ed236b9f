/*
 * Maps a share of time to a share of the way. The Out curves are written in the time that is left,
 * so they slow down towards the end.
 */
#include "Engine/Scheduling/Ease.h"

#include <algorithm>

namespace Dunvark {
namespace {

constexpr float BackPull = 1.70158f;  // gives an overshoot of 10 %
constexpr float FlashShareOfTime = 0.6f;

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        // At t = 0.5 this is 1 - 0.25 * (0.5 - 0.85), about 1.09; at t = 1 it is exactly 1.
        case Ease::OutBack: return 1 - left * left * (left - BackPull * t);
        case Ease::Flash: return std::min(t / FlashShareOfTime, 1.0f);
    }
    return t;
}

}  // namespace Dunvark
