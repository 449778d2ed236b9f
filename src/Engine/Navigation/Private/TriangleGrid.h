#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Bounds.h"

namespace Dunvark {

/// Triangles sorted into the squares of a level grid.
class TriangleGrid {
public:
    /// `corners` holds three to a triangle. A square also lists the triangles within `margin` of it.
    TriangleGrid(std::vector<Vec3> corners, const Bounds& bounds, float squareSize, float margin);

    glm::ivec2 Count() const { return count_; }
    /// The first corner of each triangle of that square.
    std::span<const Vec3* const> In(glm::ivec2 square) const { return squares_[IndexOf(square)]; }
    /// The highest point of any triangle straight above or below `point` and within `tolerance` of it.
    std::optional<float> HeightNear(Vec3 point, float tolerance) const;

private:
    glm::ivec2 SquareAt(Vec3 point) const;
    size_t IndexOf(glm::ivec2 square) const { return static_cast<size_t>(square.y * count_.x + square.x); }

    std::vector<Vec3> corners_;
    Vec3 origin_;
    float squareSize_;
    glm::ivec2 count_;
    std::vector<std::vector<const Vec3*>> squares_;
};

}  // namespace Dunvark
