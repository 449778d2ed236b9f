#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class WeaponBase;

/// Lights the soldier's toggles that are on, and the card of the weapon in his hand. The key map reads the toggles'
/// marks to keep a held key in step with them.
class ControlMarks final : public Component {
public:
    Ref<Node> aimMark;
    Ref<Node> crouchMark;
    std::vector<Ref<Node>> inHandMarks;  ///< by slot

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { listeners_.RemoveAll(); }

private:
    void OnSetCurUseWeapon(Ref<WeaponBase> weapon, bool isInVehicle);

    EventListeners listeners_;
    Ref<WeaponBase> inHand_;
};

}  // namespace Dunvark
