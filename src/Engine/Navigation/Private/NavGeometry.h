#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Bounds.h"

namespace Dunvark {

/// What a mesh is baked from, in world space.
struct NavGeometry {
    struct KeepOut {
        std::array<Vec3, 4> outline;
        float bottom;
        float top;
    };

    Bounds bounds;
    std::vector<Vec3> corners;  ///< three to a triangle, wound either way
    std::vector<KeepOut> keepOuts;
    std::vector<Vec3> seeds;
};

/// Whether the triangle of these three corners is level enough to stand on. Undersides pass too; they end up as
/// islands that no seed reaches.
inline bool IsWalkable(const Vec3* corners, float slopeCosine) {
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    return std::abs(normal.y) > slopeCosine * Length(normal);
}

}  // namespace Dunvark
