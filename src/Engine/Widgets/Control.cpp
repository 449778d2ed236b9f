/*
 * Decides whether a control responds and how it is tinted. Both rest on IsInteractable, so look
 * and behaviour agree.
 */
#include "Engine/Widgets/Control.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/PointerRouter.h"

namespace Dunvark {

void Control::DeclareFields(Fields& fields) {
    FIELD(interactable);
    FIELD(pressedTint);
    FIELD(disabledTint);
}

void Control::Affect(WidgetState& state) const {
    if (!IsInteractable()) {
        state.tint = state.tint * disabledTint;
    } else if (Pointers().IsPressed(GetNode())) {
        state.tint = state.tint * pressedTint;
    }
}

void Control::OnPointer(PointerAction action, const PointerEvent& event) {
    if (IsInteractable()) Operate(action, event);
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own node, so a group there counts too. One enabled group
    // with its flag off is enough to block the control.
    for (Ref<Node> node = &GetNode(); node; node = node->Parent()) {
        const Ref<OpacityGroup> group = node->Get<OpacityGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace Dunvark
