/*
 * Tells which characters an AI unit can see. GetTargetsInSectorView gathers candidates from a
 * sphere and passes each to CheckTargetInSectorView, which tests range, both angles and a clear
 * line from the eye to the middle of the body. Both leave the component unchanged, and the sector
 * itself is drawn once at the start.
 */
#include "Game/GamePlay/AI/InViewChecker.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/EditorLines.h"

namespace Dunvark {

namespace {

constexpr int HorizontalWedges = 36;
constexpr int VerticalWedges = 18;
constexpr Color VerticalSectorColor{1, 0, 0, 0.2f};

}  // namespace

REGISTER_COMPONENT(InViewChecker);

void InViewChecker::DeclareFields(Fields& fields) {
    FIELD(ViewRadius);
    FIELD(HorizontalAngle);
    FIELD(VerticalAngle);
    FIELD(TargetMask);
    FIELD(ObstacleMask);
    FIELD(EyeTrans);
    FIELD(sectorColor);
}

void InViewChecker::DrawSectorGizmos() const {
    EditorLines::Sector(GetNode(), Axis::Up, HorizontalAngle, ViewRadius, HorizontalWedges, sectorColor);
    EditorLines::Sector(GetNode(), Axis::Right, VerticalAngle, ViewRadius, VerticalWedges, VerticalSectorColor);
}

InViewChecker::ViewCheckResult InViewChecker::CheckTargetInSectorView(Ref<Node> target, float maxRangeOverride) const {
    ViewCheckResult result;
    const Ref<CharacterBase> character = target ? target->GetInParents<CharacterBase>() : nullptr;
    if (!character || !character->BodyMidTrans) return result;

    const Vec3 eye = EyeTrans->Position();
    const Vec3 sight = character->BodyMidTrans->Position() - eye;
    result.Distance = Length(sight);
    // Beyond the range only Distance is filled in; the angles stay 0 and say nothing, so look at
    // IsVisible first.
    if (result.Distance > (maxRangeOverride > 0 ? maxRangeOverride : ViewRadius)) return result;

    const Vec3 forward = GetNode().Forward();
    result.HorizontalAngle = Angle(forward, Normalized(ProjectOnPlane(sight, GetNode().Up())));
    result.VerticalAngle = Angle(forward, Normalized(sight));
    // The ray ends at the target's middle, so obstacles behind it do not block the view.
    result.HasLineOfSight = !CastRay(eye, sight, result.Distance, {ObstacleMask, Zones::Skip});
    // The fields hold full widths, so 120 degrees allows 60 to either side of forward.
    result.IsVisible = result.HasLineOfSight && result.HorizontalAngle <= HorizontalAngle / 2 &&
                       result.VerticalAngle <= VerticalAngle / 2;
    return result;
}

std::vector<Ref<Node>> InViewChecker::GetTargetsInSectorView() const {
    std::vector<Ref<Node>> seen;
    for (const Ref<Shape>& shape : OverlapSphere(GetNode().Position(), ViewRadius, TargetMask)) {
        const Ref<CharacterBase> character = shape->GetNode().GetInParents<CharacterBase>();
        if (!character) continue;
        const Ref<Node> node = &character->GetNode();
        // A character with several shapes turns up several times. Searching first keeps it once in
        // the list and spares a second ray for one already seen.
        if (std::ranges::find(seen, node) == seen.end() && CheckTargetInSectorView(node).IsVisible)
            seen.push_back(node);
    }
    return seen;
}

}  // namespace Dunvark
