#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Dunvark {

/// A seeded source of random numbers. Unlike the standard distributions, it gives one sequence on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    float Value();
    /// Between the two, in either order.
    float Range(float min, float max);
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint32_t NextBits();

    uint64_t state_;
};

/// The running engine's source, for whatever shapes the game's history. Purely visual effects keep their own.
Random& Rng();

}  // namespace Dunvark
