/*
 * Marks a node as a place to be shown and announces changes through two static signals, so that a
 * target needs no reference to the manager. An outline in the scene shows by its colour whether
 * the target is registered.
 */
#include "Game/WaypointMarkers/WaypointTarget.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/EditorLines.h"

namespace Dunvark {
namespace {

constexpr float OutlineRadius = 0.5f;  // m
constexpr Color RegisteredColor{0, 1, 0, 1};
constexpr Color UnregisteredColor{1, 0.92f, 0.016f, 1};

}  // namespace

REGISTER_COMPONENT(WaypointTarget);

void WaypointTarget::DeclareFields(Fields& fields) {
    FIELD(DisplayName);
    FIELD(ActivateOnStart);
    FIELD(CurOccupyPointID);
}

void WaypointTarget::OnStart() {
    outline_ = EditorLines::Sphere(GetNode(), OutlineRadius, UnregisteredColor);
    // ActivateWaypoint may have run before the outline existed, so its colour is brought up to
    // date here.
    SetRegistered(isRegistered_);
}

void WaypointTarget::ActivateWaypoint() {
    if (isRegistered_ || !GetNode().IsActive()) return;
    OnTargetEnabled.Emit(this);
    SetRegistered(true);
}

void WaypointTarget::DeactivateWaypoint() {
    // A target that the manager listed by itself is not registered here and sends no signal; the
    // manager drops it once its node is inactive.
    if (!isRegistered_) return;
    OnTargetDisabled.Emit(this);
    SetRegistered(false);
}

void WaypointTarget::SetRegistered(bool registered) {
    isRegistered_ = registered;
    if (outline_) outline_->color = registered ? RegisteredColor : UnregisteredColor;
}

}  // namespace Dunvark
