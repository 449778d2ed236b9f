/*
 * Hands the owner's node to Collider, which reassigns the shapes from there.
 */
#include "Engine/Physics/ShapeOwner.h"

#include "Engine/Physics/Private/Collider.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

void ShapeOwner::ReassignShapes() { Collider::ReassignBelow(GetNode()); }

}  // namespace Dunvark
