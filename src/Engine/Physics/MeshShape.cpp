/*
 * Fetches the model's triangle surface from the shape cache; RequireModel() throws first when the
 * model has none.
 */
#include "Engine/Physics/MeshShape.h"

#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/ShapeCache.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(MeshShape);

Geometry MeshShape::Build(Vec3 scale) const { return {Physics().Cache().Surface(RequireModel(), scale)}; }

}  // namespace Dunvark
