#pragma once

namespace Dunvark {

/// Smooth noise in 0..1 with a mean of 0.5 and features about one unit wide. The same point always gives the same
/// value.
float PerlinNoise(float x, float y);

}  // namespace Dunvark
