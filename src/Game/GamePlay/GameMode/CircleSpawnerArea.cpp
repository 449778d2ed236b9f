#include "Game/GamePlay/GameMode/CircleSpawnerArea.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/Application.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float OutlineLift = 0.2f;   // m
constexpr float OutlineWidth = 0.1f;  // m

Vec3 Around(float radians, float distance) { return Vec3(std::cos(radians), 0, std::sin(radians)) * distance; }

}  // namespace

REGISTER_COMPONENT(CircleSpawnerArea);

void CircleSpawnerArea::DeclareFields(Fields& fields) {
    FIELD(circleRadius);
    FIELD(gizmoColor);
    FIELD(gizmoSegments);
    FIELD(PointID);
}

void CircleSpawnerArea::OnStart() {
    if (!App().IsEditor() || gizmoSegments <= 0) return;
    Line& outline = *GetNode().Add<Line>();
    outline.color = gizmoColor;
    outline.width = OutlineWidth;
    const float step = 2 * Pi / static_cast<float>(gizmoSegments);
    const Vec3 centre = GetNode().Position() + Axis::Up * OutlineLift;
    for (int i = 0; i <= gizmoSegments; ++i) {
        outline.points.push_back(centre + Around(step * static_cast<float>(i), circleRadius));
    }
}

Vec3 CircleSpawnerArea::GetRandomPointInCircle() const {
    const float angle = Rng().Range(0.0f, 2 * Pi);
    return GetNode().Position() + Around(angle, std::sqrt(Rng().Value()) * circleRadius);
}

}  // namespace Dunvark
