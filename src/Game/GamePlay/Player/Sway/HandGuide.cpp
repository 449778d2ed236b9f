/*
 * Poses the guide's node at the gun's grip marker, then blends it towards other markers by keyed
 * weights. Lookups are cached until Follow is given another gun.
 */
#include "Game/GamePlay/Player/Sway/HandGuide.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(HandGuide);

void HandGuide::DeclareFields(Fields& fields) {
    FIELD(grip);
    FIELD(reaches);
}

void HandGuide::Reach::DeclareFields(Fields& fields) {
    FIELD(marker);
    FIELD(weight);
}

void HandGuide::Follow(Node& gun) {
    if (gun_.Get() != &gun) FindMarkers(gun);
    Vec3 position = grip_->Position();
    Quat rotation = grip_->Rotation();
    for (const Reach& reach : reaches) {
        if (!reach.found) continue;
        const float weight = reach.weight->LocalPosition().y;
        // Each blend starts from the last result, so a weight of 1 wipes out the earlier ones,
        // while 0.5 keeps half.
        position = Lerp(position, reach.found->Position(), weight);
        rotation = Slerp(rotation, reach.found->Rotation(), weight);
    }
    GetNode().SetPose(position, rotation);
}

void HandGuide::FindMarkers(Node& gun) {
    gun_ = &gun;
    grip_ = gun.FindDescendant(grip);
    // Follow reads grip_ unchecked, so the gun itself stands in for a missing grip.
    if (!grip_) grip_ = gun_;
    for (Reach& reach : reaches) {
        reach.found = gun.FindDescendant(reach.marker);
        if (!reach.found) reach.found = GetNode().Find("../" + reach.marker);
    }
}

}  // namespace Dunvark
