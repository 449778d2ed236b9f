#pragma once

#include <array>
#include <string>

#include "Engine/Widgets/PointerHandler.h"
#include "Engine/Widgets/Signal.h"

namespace Dunvark {

/// Passes pointer events on to code, and to components that a template names.
class PointerTrigger final : public PointerHandler {
public:
    /// Calls the target's OnMessage with the PointerEvent as the argument.
    struct Binding {
        PointerAction on = PointerAction::Click;
        Ref<Component> target;
        std::string message;

        void DeclareFields(Fields& fields);
    };

    std::vector<Binding> bindings;

    Signal<const PointerEvent&>& On(PointerAction action) { return signals_[static_cast<size_t>(action)]; }

    void DeclareFields(Fields& fields) override;
    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

private:
    std::array<Signal<const PointerEvent&>, static_cast<size_t>(PointerAction::Wheel) + 1> signals_;
};

}  // namespace Dunvark
