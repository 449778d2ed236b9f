/*
 * Builds a Bullet sphere from a radius and a centre; the base class handles everything else about
 * the shape.
 */
#include "Engine/Physics/SphereShape.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Private/Geometry.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(SphereShape);

void SphereShape::SetRadius(float radius) { Change(radius_, radius); }

void SphereShape::DeclareFields(Fields& fields) {
    Shape::DeclareFields(fields);
    fields("center", center_);
    fields("radius", radius_);
}

Geometry SphereShape::Build(Vec3 scale) const {
    // Bullet's sphere has one radius, so the largest axis wins: radius 0.5 at scale (1, -3, 2)
    // gives 1.5. The absolute value serves mirrored nodes, and MinHalfExtent a scale of zero.
    const Vec3 radii = glm::abs(scale * radius_);
    return {std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, MinHalfExtent})), center_ * scale};
}

}  // namespace Dunvark
