/*
 * Compares the bounds of one box with those of the world's running shapes, once at the start and
 * only in the editor.
 */
#include "Game/GamePlay/Misc/AreaIntersectionChecker.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Scene/World.h"

namespace Dunvark {

REGISTER_COMPONENT(AreaIntersectionChecker);

void AreaIntersectionChecker::DeclareFields(Fields& fields) { FIELD(areaCollider); }

void AreaIntersectionChecker::OnStart() {
    if (App().IsEditor()) Test();
}

// Bounds are tested and not exact forms, so a round shape can count without touching the area.
// Without an area nothing intersects.
bool AreaIntersectionChecker::IsColliderIntersectingArea(const Shape& shape) const {
    return areaCollider && areaCollider->WorldBounds().Intersects(shape.WorldBounds());
}

void AreaIntersectionChecker::Test() const {
    for (const Ref<Shape> shape : CurrentWorld().GetAll<Shape>()) {
        if (shape != Ref<Shape>(areaCollider) && shape->IsRunning() && IsColliderIntersectingArea(*shape)) {
            Log::Info("{} 与区域相交", shape->GetNode().Name());
        }
    }
}

}  // namespace Dunvark
