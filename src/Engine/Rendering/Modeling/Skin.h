#pragma once

#include <optional>
#include <vector>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Modeling/Outline.h"

namespace Dunvark {

/// The axis that a solid's sections are stacked along.
enum class SolidAxis { x, y, z };

/// A section's point in space: its coordinates are (z, y) across x, (x, z) across y and (x, y) across z.
Vec3 SectionPoint(SolidAxis axis, Vec2 point, float along);

/// A surface stretched over rings with equally many points; every closed solid is one. Its ends are capped,
/// unless the last ring is the first again.
struct Skin {
    using Ring = std::vector<Vec3>;

    std::vector<Ring> rings;
    /// Edges that bend by fewer degrees than these are shaded smooth: round a ring, and from ring to ring.
    float smoothAround = 0;
    float smoothAlong = 0;

    void AddRing(SolidAxis axis, const Outline& outline, float along, Vec2 scale = Vec2(1), Vec2 offset = Vec2(0));
    /// Faces outward whichever way the rings run. `tile` is the metres that a texture spans, round the rings and
    /// across them; without it there are no texture coordinates, and so fewer vertices.
    Mesh ToMesh(std::optional<Vec2> tile) const;
};

}  // namespace Dunvark
