/*
 * Hands each pointer event first to the bindings for its action, in their order, and then to the
 * listeners of that action's signal. Wants claims an action once either has an entry for it.
 */
#include "Engine/Widgets/PointerTrigger.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(PointerTrigger);

void PointerTrigger::Binding::DeclareFields(Fields& fields) {
    FIELD(on);
    FIELD(target);
    FIELD(message);
}

void PointerTrigger::DeclareFields(Fields& fields) { FIELD(bindings); }

bool PointerTrigger::Wants(PointerAction action) const {
    // The array is sized from Wheel, so Wheel must stay the last action.
    return signals_[static_cast<size_t>(action)].HasListeners() ||
           std::ranges::find(bindings, action, &Binding::on) != bindings.end();
}

void PointerTrigger::OnPointer(PointerAction action, const PointerEvent& event) {
    // An index stays usable when a message adds bindings, where an iterator would dangle.
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Ref<Component> target = bindings[i].target;
        if (bindings[i].on == action && target) target->Guard([&] { target->OnMessage({bindings[i].message, event}); });
    }
    On(action).Emit(event);
}

}  // namespace Dunvark
