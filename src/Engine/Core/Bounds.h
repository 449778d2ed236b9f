#pragma once

#include "Engine/Core/Math.h"

namespace Dunvark {

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 HalfSize() const { return size * 0.5f; }
    Vec3 Min() const { return center - HalfSize(); }
    Vec3 Max() const { return center + HalfSize(); }

    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const { return Bounds{center, size + other.size}.Contains(other.center); }

    /// Grows just enough to hold the other.
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point}); }
};

}  // namespace Dunvark
