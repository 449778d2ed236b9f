/*
 * Picks random spawn points on a level disc around its node, and hands the outline to EditorLines
 * at the start.
 */
#include "Game/GamePlay/GameMode/CircleSpawnerArea.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/EditorLines.h"

namespace Dunvark {

REGISTER_COMPONENT(CircleSpawnerArea);

void CircleSpawnerArea::DeclareFields(Fields& fields) {
    FIELD(circleRadius);
    FIELD(gizmoColor);
    FIELD(gizmoSegments);
    FIELD(PointID);
}

void CircleSpawnerArea::OnStart() { EditorLines::Circle(GetNode(), circleRadius, gizmoColor, gizmoSegments); }

Vec3 CircleSpawnerArea::GetRandomPointInCircle() const {
    const float angle = Rng().Range(0.0f, 2 * Pi);
    // The square root evens out the density: half the radius covers a quarter of the area, and a
    // draw of 0.25 gives just that half. Without it, points would crowd at the centre.
    const float distance = std::sqrt(Rng().Value()) * circleRadius;
    return GetNode().Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
}

}  // namespace Dunvark
