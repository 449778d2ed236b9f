#pragma once

#include "Engine/Widgets/Control.h"
#include "Engine/Widgets/ToggleGroup.h"

namespace Dunvark {

class Toggle final : public Control {
public:
    /// Only on a change. In a group, the toggle that goes off is heard first.
    Signal<bool> onChanged;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    /// Nor does the toggle that this switches off notify.
    void SetOnSilently(bool on) { Switch(on); }
    /// A toggle that joins a group in which another is on goes off, silently.
    void SetGroup(Ref<ToggleGroup> group);

private:
    void Operate(PointerAction, const PointerEvent&) override;
    /// Gives the toggle of the group that went off for this one.
    Ref<Toggle> Switch(bool on);
    void ShowState() const;

    bool on_ = false;
    Ref<ToggleGroup> group_;
    std::vector<Ref<Node>> shownWhenOn_;
    std::vector<Ref<Node>> shownWhenOff_;
};

}  // namespace Dunvark
