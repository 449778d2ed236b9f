/*
 * Keeps a toggle's state, its group's current_ and the nodes shown for each state in step. Switch
 * makes each change without notifying and returns the toggle it displaced, so that SetOn can
 * notify once both have settled.
 */
#include "Engine/Widgets/Toggle.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(active);
    }
}

}  // namespace

REGISTER_COMPONENT(Toggle);

void Toggle::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("on", on_);
    fields("group", group_);
    fields("shownWhenOn", shownWhenOn_);
    fields("shownWhenOff", shownWhenOff_);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    SetGroup(group_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaves the old group first, or that group would go on naming this toggle.
    if (group_ && group_->current_.Get() == this) group_->current_ = nullptr;
    group_ = group;
    Switch(on_ && !(group_ && group_->current_));
}

void Toggle::SetOn(bool on) {
    const bool changed = on != on_;
    if (const Ref<Toggle> displaced = Switch(on)) displaced->onChanged.Emit(false);
    // Checked again because a listener of the displaced toggle may have switched this one back.
    if (changed && on_ == on) onChanged.Emit(on);
}

void Toggle::Operate(PointerAction, const PointerEvent&) {
    if (!on_ || !group_ || group_->allowNone) SetOn(!on_);
}

Ref<Toggle> Toggle::Switch(bool on) {
    on_ = on;
    Ref<Toggle> displaced;
    if (group_ && on != (group_->current_.Get() == this)) {
        if (on) displaced = group_->current_;
        // Set before the displaced toggle switches off, so that its nested call no longer finds
        // itself current and leaves the new entry alone.
        group_->current_ = on ? this : nullptr;
    }
    if (displaced) displaced->Switch(false);
    ShowState();
    return displaced;
}

void Toggle::ShowState() const {
    SetAllActive(shownWhenOn_, on_);
    SetAllActive(shownWhenOff_, !on_);
}

}  // namespace Dunvark
