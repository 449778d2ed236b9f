/*
 * Poses a weapon model on the stand in one of two ways. Names in placedByTable take their position
 * and rotation from MenuUI, at scale 1. The others are turned and measured, then scaled to the
 * room and moved so that the middle of their box lies at the pose's position.
 */
#include "Game/UI/Other/WeaponPlacement.h"

#include <algorithm>
#include <optional>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {

REGISTER_ASSET(WeaponPlacement);

namespace {

/// Round the shown pieces, in the space of the model's parent.
std::optional<Bounds> MeasureOnStand(Node& model) {
    std::optional<Bounds> bounds;
    for (const Ref<ModelRenderer>& piece : model.GetAllInChildren<ModelRenderer>()) {
        const Bounds box = piece->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the number pick the corner: 5 is binary 101 and gives (1, 0, 1). All
            // eight are converted, since a turned piece may reach furthest with any of them.
            const Vec3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
            const Vec3 point = model.Parent()->ToLocalPoint(piece->GetNode().ToWorldPoint(box.Min() + box.size * side));
            // Starts at the first point, so that the parent's origin is not counted in.
            if (!bounds) bounds = Bounds{point};
            bounds->Encapsulate(point);
        }
    }
    return bounds;
}

}  // namespace

void WeaponPlacement::Pose::DeclareFields(Fields& fields) {
    FIELD(position);
    FIELD(rotation);
}

void WeaponPlacement::DeclareFields(Fields& fields) {
    FIELD(room);
    FIELD(poses);
    FIELD(placedByTable);
}

void WeaponPlacement::Place(Node& model, const std::string& weaponName) const {
    if (std::ranges::find(placedByTable, weaponName) != placedByTable.end()) {
        model.SetLocalPose(MenuUI::GetWeaponModelPos(weaponName),
                           FromEuler(MenuUI::GetWeaponModelRotation(weaponName)));
        model.SetLocalScale(Vec3(1));
        return;
    }
    const Pose pose = poses.contains(weaponName) ? poses.at(weaponName) : Pose{};
    // The model is turned before it is measured, and stands at the origin at scale 1, because the
    // sums below take the bounds as unscaled.
    model.SetLocalPose(Vec3(0), FromEuler(pose.rotation));
    model.SetLocalScale(Vec3(1));
    const std::optional<Bounds> bounds = MeasureOnStand(model);
    if (!bounds) return;

    // The tighter side decides: in a room of 2 by 1, a model 1 long and 0.25 high has the ratios
    // 0.5 and 0.25 and is scaled by 2. TinyLength keeps a model without extent from dividing by
    // zero.
    const float scale = 1 / std::max({bounds->size.z / room.x, bounds->size.y / room.y, TinyLength});
    model.SetLocalScale(Vec3(scale));
    // Scaling works from the model's origin, so at scale 2 a centre measured at 0.3 lies at 0.6.
    // That scaled centre is what must be taken off.
    model.SetLocalPosition(pose.position - bounds->center * scale);
}

}  // namespace Dunvark
