#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Passes the event frames of the arms' clips on to the loadout.
class PlayerFpAnimationEvent : public Component {
public:
    void OnMessage(const Message& message) override;

    void OnAddOneBulletByAnimationEvent();
    void OnThrowGrenadeByAnimationEvent();
};

}  // namespace Dunvark
