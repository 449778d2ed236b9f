/*
 * Rescales glm's gradient noise, centred on 0, to 0..1 and clamps overshoot.
 */
#include "Engine/Core/Noise.h"

#include <glm/gtc/noise.hpp>

#include "Engine/Core/Math.h"

namespace Dunvark {

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace Dunvark
