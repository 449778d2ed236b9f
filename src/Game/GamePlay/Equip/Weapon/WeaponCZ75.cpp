#include "Game/GamePlay/Equip/Weapon/WeaponCZ75.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

namespace {

// Of the arms' action layer.
constexpr float AimedWeight = 0.35f;
constexpr float HipWeight = 0.75f;
constexpr float FullWeight = 1;

}  // namespace

REGISTER_COMPONENT(WeaponCZ75);

void WeaponCZ75::OnDisable() {
    WeaponBase::OnDisable();
    // The arms are shared with the next weapon.
    if (!IsShowCaseModel) Arms().SetLayerWeight(actionLayerIndex(), FullWeight);
}

void WeaponCZ75::OtherAimAction() {
    const float unaimedWeight = IsThrowingGrenade() ? FullWeight : HipWeight;
    const float weight = isAiming ? AimedWeight : unaimedWeight;
    if (Arms().LayerWeight(actionLayerIndex()) != weight) Arms().SetLayerWeight(actionLayerIndex(), weight);
}

}  // namespace Dunvark
