/*
 * Looks up ground heights by testing only the triangles listed in one square. The squares hold
 * pointers into the grid's own corners, which therefore must not change after construction.
 */
#include "Engine/Navigation/Private/TriangleGrid.h"

#include <DetourCommon.h>

namespace Dunvark {

// The extra square covers the remainder: 10 m in squares of 4 m gives 2 + 1 = 3.
TriangleGrid::TriangleGrid(std::vector<Vec3> corners, const Bounds& bounds, float squareSize, float margin)
    : corners_(std::move(corners)),
      origin_(bounds.Min()),
      squareSize_(squareSize),
      count_(glm::ivec2(Vec2(bounds.size.x, bounds.size.z) / squareSize) + 1),
      squares_(static_cast<size_t>(count_.x * count_.y)) {
    for (size_t i = 0; i < corners_.size(); i += 3) {
        const Vec3* triangle = &corners_[i];
        const Vec3 min = glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - margin;
        const Vec3 max = glm::max(triangle[0], glm::max(triangle[1], triangle[2])) + margin;
        // SquareAt() clamps, so a triangle wholly outside would otherwise be listed in the squares
        // at the rim.
        if (!bounds.Intersects(Bounds::FromMinMax(min, max))) continue;
        const glm::ivec2 first = SquareAt(min);
        const glm::ivec2 last = SquareAt(max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) squares_[IndexOf({x, z})].push_back(triangle);
        }
    }
}

std::optional<float> TriangleGrid::HeightNear(Vec3 point, float tolerance) const {
    std::optional<float> highest;
    for (const Vec3* triangle : In(SquareAt(point))) {
        float height = 0;
        if (!dtClosestHeightPointTriangle(&point.x, &triangle[0].x, &triangle[1].x, &triangle[2].x, height)) continue;
        if (std::abs(height - point.y) <= tolerance) highest = std::max(height, highest.value_or(height));
    }
    return highest;
}

glm::ivec2 TriangleGrid::SquareAt(Vec3 point) const {
    const Vec3 square = (point - origin_) / squareSize_;
    // Clamping before the conversion to integers keeps a far-off point from overflowing them.
    // World z becomes the square's y.
    return glm::clamp(Vec2(square.x, square.z), Vec2(0), Vec2(count_ - 1));
}

}  // namespace Dunvark
