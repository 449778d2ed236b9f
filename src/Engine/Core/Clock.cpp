/*
 * Advances game time: BeginFrame adds a frame, then NextPhysicsStep is called until it returns
 * false, and time short of a full step carries over.
 */
#include "Engine/Core/Clock.h"

#include <algorithm>
#include <cmath>

namespace Dunvark {
namespace {

constexpr float SmoothingShare = 0.2f;
// Keeps a frame of exactly one step's length from owing 0 steps and then 2 through rounding.
constexpr double StepTolerance = 1e-6;

}  // namespace

// NextPhysicsStep's tolerance can put fixedNow_ slightly ahead of now_, hence the lower clamp.
float Clock::StepFraction() const { return std::clamp(static_cast<float>(now_ - fixedNow_) / FixedDelta, 0.0f, 1.0f); }

void Clock::SetScale(float scale) {
    if (std::isfinite(scale)) scale_ = std::max(scale, 0.0f);
}

void Clock::BeginFrame(float realSeconds) {
    // NaN fails the comparison too and counts as 0.
    unscaledDelta_ = realSeconds > 0 ? std::min(realSeconds, MaxDelta) : 0;
    delta_ = unscaledDelta_ * scale_;
    smoothDelta_ = frameCount_ == 0 ? delta_ : std::lerp(smoothDelta_, delta_, SmoothingShare);
    now_ += delta_;
    unscaledNow_ += unscaledDelta_;
    ++frameCount_;
}

bool Clock::NextPhysicsStep() {
    inPhysicsStep_ = fixedNow_ + FixedDelta <= now_ + StepTolerance;
    if (inPhysicsStep_) fixedNow_ += FixedDelta;
    return inPhysicsStep_;
}

}  // namespace Dunvark
