/*
 * Holds back setting writes from the press of the pointer to its release. SetHeld passes on only
 * real changes of held_, so a hold is released once, even if the node is disabled in mid-drag and
 * the pointer goes up later.
 */
#include "Game/UI/Other/SettingSliderGrip.h"

#include "Engine/Scene/Node.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

REGISTER_COMPONENT(SettingSliderGrip);

bool SettingSliderGrip::Wants(PointerAction action) const {
    return action == PointerAction::Down || action == PointerAction::Up;
}

// Wants lets only Down and Up through, so whatever is not Down ends the hold.
void SettingSliderGrip::OnPointer(PointerAction action, const PointerEvent&) { SetHeld(action == PointerAction::Down); }

void SettingSliderGrip::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held) {
        SaveHelper::HoldSettingWrites();
    } else {
        SaveHelper::ReleaseSettingWrites();
    }
}

}  // namespace Dunvark
