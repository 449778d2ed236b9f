/*
 * Starts components and calls their step callbacks from one list per step. A component's
 * stepSlots_ mirror its places in those lists, so Remove finds them without a search. It leaves
 * nulls, which CloseGaps squeezes out before the next run of that step.
 */
#include "Engine/Scene/StepLists.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark {
namespace {

// Indexed by the value of Step, so the order must match that enum.
constexpr std::array<void (Component::*)(), StepCount> StepCallbacks{&Component::OnPhysicsStep, &Component::OnFrame,
                                                                     &Component::OnLateFrame};

}  // namespace

void StepLists::Add(Component& component) {
    if (component.started_) {
        Enlist(component);
    } else {
        // Remove leaves this entry in place. RunStarts passes over a component that is gone, no
        // longer running or, being listed twice, already started.
        awaitingStart_.emplace_back(&component);
    }
}

void StepLists::Remove(Component& component) {
    for (size_t step = 0; step < StepCount; ++step) {
        uint32_t& slot = component.stepSlots_[step];
        if (slot == Component::NotListed) continue;
        // Erasing here would shift the entries under a Run that is walking the list.
        lists_[step].components[slot] = nullptr;
        lists_[step].hasGaps = true;
        slot = Component::NotListed;
    }
}

void StepLists::RunStarts() {
    // By index: a start may add to the list.
    for (size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* component = awaitingStart_[i].Get();
        if (!component || !component->running_ || component->started_) continue;
        // Marked and enlisted before OnStart, so that a callback which disables its own component
        // finds slots to clear.
        component->started_ = true;
        Enlist(*component);
        component->Guard([component] { component->OnStart(); });
    }
    awaitingStart_.clear();
}

void StepLists::Run(Step step) {
    RunStarts();
    const auto index = static_cast<size_t>(step);
    CloseGaps(index);
    const std::vector<Component*>& components = lists_[index].components;
    const auto callback = StepCallbacks[index];
    // The count is taken up front and access is by index, as callbacks may append and make the
    // vector reallocate.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) component->Guard([&] { (component->*callback)(); });
    }
}

void StepLists::Enlist(Component& component) {
    for (size_t step = 0; step < StepCount; ++step) {
        if (!component.Type().hasStep[step]) continue;
        std::vector<Component*>& components = lists_[step].components;
        component.stepSlots_[step] = static_cast<uint32_t>(components.size());
        components.push_back(&component);
    }
}

void StepLists::CloseGaps(size_t step) {
    List& list = lists_[step];
    if (!list.hasGaps) return;
    list.hasGaps = false;
    std::erase(list.components, nullptr);
    // If slot 1 of three was null, the component in slot 2 moves to 1 and has to be told.
    for (uint32_t slot = 0; slot < list.components.size(); ++slot) list.components[slot]->stepSlots_[step] = slot;
}

}  // namespace Dunvark
