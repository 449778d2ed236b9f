/*
 * Moves the held weapon by its aiming offset and then bends both arms to it. This happens in the
 * late frame, on top of the pose already there, and in a fixed order: the guides follow the weapon
 * once it has moved, and the arms are solved last. With no weapon or no properties the pose is
 * left alone.
 */
#include "Game/GamePlay/Player/Sway/FixedWeaponArm.h"

#include "Engine/Animation/TwoBoneSolve.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Player/Sway/HandGuide.h"

namespace Dunvark {

REGISTER_COMPONENT(FixedWeaponArm);

void FixedWeaponArm::DeclareFields(Fields& fields) {
    FIELD(boneWeapon);
    FIELD(armLeftTarget);
    FIELD(armLeftWeightPosition);
    FIELD(armLeftWeightRotation);
    FIELD(armLeftHierarchy);
    FIELD(armRightTarget);
    FIELD(armRightWeightPosition);
    FIELD(armRightWeightRotation);
    FIELD(armRightHierarchy);
    FIELD(hint);
    FIELD(weightHint);
    FIELD(maintainTargetPositionOffset);
    FIELD(maintainTargetRotationOffset);
}

void FixedWeaponArm::OnCreate() { guides_ = GetNode().GetAllInChildren<HandGuide>(); }

void FixedWeaponArm::OnLateFrame() {
    if (!boneWeapon) return;
    // Searched for on each frame, since the weapon under the bone can change.
    const Ref<WeaponDataBinder> weapon = boneWeapon->GetInChildren<WeaponDataBinder>();
    if (!weapon || !weapon->weaponProperty) return;
    // Adds to the bone's present pose, which relies on the animation writing it afresh each frame.
    // Without that, an offset of 0.01 would grow to 0.6 in 60 frames.
    boneWeapon->SetLocalPosition(boneWeapon->LocalPosition() + weapon->weaponProperty->aimingLocation);
    boneWeapon->SetLocalEuler(boneWeapon->LocalEuler() + weapon->weaponProperty->aimingRotation);
    for (const Ref<HandGuide>& guide : guides_) guide->Follow(weapon->GetNode());
    Compute(1, 1);
}

void FixedWeaponArm::Compute(float weightLeft, float weightRight) {
    // The arguments scale the fields: a field of 0.8 with a weight of 0.5 gives 0.4. OnLateFrame
    // passes 1 and so uses the fields as set.
    Solve(armLeftHierarchy, *armLeftTarget, armLeftWeightPosition * weightLeft, armLeftWeightRotation * weightLeft);
    Solve(armRightHierarchy, *armRightTarget, armRightWeightPosition * weightRight,
          armRightWeightRotation * weightRight);
}

void FixedWeaponArm::Solve(const Arm& arm, const Node& target, float positionWeight, float rotationWeight) const {
    // The arm must be filled from shoulder to hand, as the order alone tells the joints apart.
    const auto& [upperArm, forearm, hand] = arm;
    // Keeping the hand's present offset from the target leaves it where the animation put it.
    SolveTwoBones(*upperArm, *forearm, *hand,
                  {.position = maintainTargetPositionOffset ? hand->Position() : target.Position(),
                   .rotation = maintainTargetRotationOffset ? hand->Rotation() : target.Rotation(),
                   .positionWeight = positionWeight,
                   .rotationWeight = rotationWeight,
                   .hint = hint ? std::optional(hint->Position()) : std::nullopt,
                   .hintWeight = weightHint});
}

}  // namespace Dunvark
