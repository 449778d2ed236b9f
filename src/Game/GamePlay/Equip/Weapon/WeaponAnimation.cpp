/*
 * Turns the weapon animation event into a cross-fade on the model's animator. It listens only
 * while enabled, and a display copy never subscribes.
 */
#include "Game/GamePlay/Equip/Weapon/WeaponAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

namespace {

constexpr float FadeSeconds = 0.1f;
/// By WeaponAnimationType.
constexpr AnimationId States[] = {{}, "fire", "reload", "bolt"};

}  // namespace

REGISTER_COMPONENT(WeaponAnimation);

void WeaponAnimation::DeclareFields(Fields& fields) {
    FIELD(IsShowCaseModel);
    FIELD(WeaponAnimator);
    FIELD(WeaponTransform);
}

void WeaponAnimation::OnCreate() {
    // References set in the fields win; the component's own node fills in what was left empty.
    if (!WeaponAnimator) WeaponAnimator = GetNode().Get<Animator>();
    if (!WeaponTransform) WeaponTransform = &GetNode();
}

void WeaponAnimation::OnEnable() {
    if (!IsShowCaseModel) listeners_.Add(EventCode::OnWeaponAnimationPlay, this, &WeaponAnimation::PlayAnimation);
}

void WeaponAnimation::PlayAnimation(WeaponAnimationType type, Ref<Node> weaponTransform) {
    // None has an empty entry in States, so it is turned away before the lookup.
    if (!weaponTransform || !WeaponTransform || !WeaponAnimator || type == WeaponAnimationType::None) return;
    // The enum value is the index: Reload is 2 and picks "reload". A new type needs its state at
    // the same place in States.
    WeaponAnimator->CrossFade(States[static_cast<size_t>(type)], FadeSeconds);
}

}  // namespace Dunvark
