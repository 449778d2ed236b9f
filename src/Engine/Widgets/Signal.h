#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scheduling/Owner.h"

namespace Dunvark {

/// Calls its listeners in the order they were connected, each for as long as its owner lives. An exception is logged
/// and the others still hear. A listener may connect (heard from the next Emit), disconnect or destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(Owner owner, Listener listener) {
        if (!listener) return;
        // An Emit under way keeps the list that it started with.
        auto next = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
        std::erase_if(*next, [](const auto& slot) { return !slot->IsLive(); });
        next->push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
        slots_ = std::move(next);
    }

    void Disconnect(Owner owner) {
        if (!slots_) return;
        for (const auto& slot : *slots_) slot->connected &= slot->owner != owner;
    }

    void Clear() {
        if (!slots_) return;
        for (const auto& slot : *slots_) slot->connected = false;
        slots_.reset();
    }

    bool HasListeners() const {
        if (!slots_) return false;
        for (const auto& slot : *slots_) {
            if (slot->IsLive()) return true;
        }
        return false;
    }

    void Emit(Args... args) const {
        const std::shared_ptr<const Slots> slots = slots_;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->IsLive()) slot->owner.Guard([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Owner owner;
        Listener listener;
        bool connected = true;

        bool IsLive() const { return connected && !owner.IsGone(); }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> slots_;
};

}  // namespace Dunvark
