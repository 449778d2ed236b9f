#include "Engine/Scheduling/Shake.h"

#include <algorithm>
#include <cmath>

namespace Dunvark {
namespace {

constexpr int MinSwings = 2;
// Its multiples scatter evenly over 0..1 and never repeat.
constexpr float GoldenFraction = 0.618034f;

/// Where swing 1..`swings` turns round; the rest position before and after those.
Vec2 TurningPoint(const Shake& shake, int swing, int swings) {
    if (swing < 1 || swing > swings) return Vec2(0);
    const auto index = static_cast<float>(swing);
    const float stray = 2 * glm::fract(index * GoldenFraction) - 1;
    const float angle = glm::radians(180 * index + stray * shake.randomness);
    const float reach = shake.strength * (1 - (index - 1) / static_cast<float>(swings));
    return reach * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

Vec2 Shake::Offset(float t) const {
    const int swings = std::max(MinSwings, static_cast<int>(std::ceil(vibrato * seconds)));
    const float place = t * static_cast<float>(swings + 1);
    const int swing = static_cast<int>(place);
    return glm::mix(TurningPoint(*this, swing, swings), TurningPoint(*this, swing + 1, swings), glm::fract(place));
}

}  // namespace Dunvark
