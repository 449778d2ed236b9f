#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "Engine/Core/Math.h"

namespace Dunvark {

/// A shape's form at one scale.
struct Geometry {
    std::unique_ptr<btCollisionShape> form;
    Vec3 offset{0};  ///< m along the node's axes, scale included
};

/// m; nothing is thinner.
inline constexpr float MinHalfExtent = 0.001f;
/// m; Bullet rounds the edges of boxes and hulls by this much.
inline constexpr float EdgeMargin = 0.005f;

/// Three points for each triangle, in the form's own space.
void AppendTriangles(const btCollisionShape& form, std::vector<Vec3>& corners);

}  // namespace Dunvark
