#pragma once

#include "Engine/Widgets/PointerHandler.h"
#include "Engine/Widgets/Signal.h"

namespace Dunvark {

/// Base of the widgets that look pressed under a finger and can be disabled. Either look covers the whole subtree and
/// changes nothing that code can read.
class Control : public PointerHandler {
public:
    /// When false it does nothing, but still stops touches.
    bool interactable = true;
    Color pressedTint{0.72f, 0.72f, 0.72f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.55f};

    void DeclareFields(Fields& fields) override;
    void Affect(WidgetState& state) const override;
    bool Wants(PointerAction action) const override { return action == PointerAction::Click; }
    void OnPointer(PointerAction action, const PointerEvent& event) final;

    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;

protected:
    /// Called only while interactable.
    virtual void Operate(PointerAction action, const PointerEvent& event) = 0;
};

}  // namespace Dunvark
