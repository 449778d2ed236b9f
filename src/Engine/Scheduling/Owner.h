#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

/// What scheduled work belongs to: a component, a node or any other Referable. The work goes on while its owner is
/// hidden and ends when the owner is destroyed. An empty Ref is an owner that is gone already, unlike NoOwner.
class Owner {
public:
    Owner(const Referable& object) : handle_(object.GetHandle()) {}
    template <class T>
    Owner(const Ref<T>& object) : handle_(object.GetHandle()) {}

    static constexpr Owner None() { return Owner(); }

    bool IsGone() const { return !none_ && !Referable::Resolve(handle_); }
    bool operator==(const Owner&) const = default;

    /// Runs `callback`. An exception is logged, with the owner's path if it has one, and gives false.
    template <class Callback>
    bool Guard(Callback&& callback) const {
        try {
            callback();
            return true;
        } catch (...) {
            LogCurrentException();
            return false;
        }
    }

private:
    constexpr Owner() : none_(true) {}

    void LogCurrentException() const;

    Handle handle_;
    bool none_ = false;
};

/// For the work of managers that live as long as the process: it ends only when it is done or stopped.
inline constexpr Owner NoOwner = Owner::None();

}  // namespace Dunvark
