/*
 * Fetches the hull of the required model from the physics world's shape cache, at the node's
 * scale.
 */
#include "Engine/Physics/ConvexShape.h"

#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/ShapeCache.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(ConvexShape);

Geometry ConvexShape::Build(Vec3 scale) const { return {Physics().Cache().Hull(RequireModel(), scale)}; }

}  // namespace Dunvark
