#pragma once

#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class Animator;

enum class WeaponAnimationType { None, Fire, Reload, Bolt };

/// Plays the clips of the weapon's own model, if that has an animator.
class WeaponAnimation : public Component {
public:
    bool IsShowCaseModel = false;  ///< a copy for display, which does nothing
    Ref<Animator> WeaponAnimator;
    Ref<Node> WeaponTransform;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { listeners_.RemoveAll(); }

    void PlayAnimation(WeaponAnimationType type, Ref<Node> weaponTransform);

private:
    EventListeners listeners_;
};

}  // namespace Dunvark
