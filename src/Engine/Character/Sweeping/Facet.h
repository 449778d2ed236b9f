#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Dunvark {

/// An upright capsule, placed by its lowest point.
struct StandingCapsule {
    Vec3 feet{0};
    float radius = 0;
    float height = 0;

    Vec3 AxisBottom() const { return feet + Axis::Up * radius; }
    Vec3 AxisTop() const { return feet + Axis::Up * (height - radius); }
    StandingCapsule Moved(Vec3 motion) const { return {feet + motion, radius, height}; }
};

struct Separation {
    float gap = Infinity;  ///< m; negative in an overlap
    Vec3 normal{0};        ///< towards the capsule; zero when its axis passes through the facet
    Vec3 point{0};         ///< on the facet
};

/// A piece of a shape's surface: a triangle or, with a rounding, a capsule round the line from `a` to `b`.
struct Facet {
    Vec3 a{0}, b{0}, c{0};
    Vec3 normal{0};      ///< of a triangle; either way round
    float rounding = 0;  ///< m

    Separation SeparationFrom(const StandingCapsule& capsule) const;
    /// How far the capsule can go along the unit `direction` until only `gap` is left, if less than `distance`.
    std::optional<float> TravelUntil(const StandingCapsule& capsule, Vec3 direction, float distance, float gap) const;
    /// How far below `point` the triangle lies; negative above it.
    std::optional<float> DepthBelow(Vec3 point) const;
};

}  // namespace Dunvark
