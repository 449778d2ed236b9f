/*
 * Turns a capsule measured from tip to tip into Bullet's form, which wants a radius and the length
 * of the shaft between the caps.
 */
#include "Engine/Physics/CapsuleShape.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Private/Geometry.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(CapsuleShape);

void CapsuleShape::SetCenter(Vec3 center) { Change(center_, center); }
void CapsuleShape::SetRadius(float radius) { Change(radius_, radius); }
void CapsuleShape::SetHeight(float height) { Change(height_, height); }

void CapsuleShape::DeclareFields(Fields& fields) {
    Shape::DeclareFields(fields);
    fields("center", center_);
    fields("radius", radius_);
    fields("height", height_);
    fields("axis", axis_);
}

Geometry CapsuleShape::Build(Vec3 scale) const {
    const int along = static_cast<int>(axis_);
    const Vec3 radii = glm::abs(scale * radius_);
    // The two axes across the capsule: for Y (1) they are Z (2) and X (0).
    const float radius = std::max({radii[(along + 1) % 3], radii[(along + 2) % 3], MinHalfExtent});
    // Each cap takes one radius off the height: 2 with radius 0.5 leaves a shaft of 1. Less than
    // twice the radius leaves 0, a sphere.
    const float shaft = std::max(std::abs(height_ * scale[along]) - 2 * radius, 0.0f);
    const Vec3 offset = center_ * scale;
    if (axis_ == CapsuleAxis::X) return {std::make_unique<btCapsuleShapeX>(radius, shaft), offset};
    if (axis_ == CapsuleAxis::Z) return {std::make_unique<btCapsuleShapeZ>(radius, shaft), offset};
    return {std::make_unique<btCapsuleShape>(radius, shaft), offset};
}

}  // namespace Dunvark
