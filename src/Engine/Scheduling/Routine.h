#pragma once

#include <coroutine>
#include <exception>
#include <string_view>
#include <utility>

#include "Engine/Scheduling/Owner.h"
#include "Engine/Scheduling/Wait.h"

namespace Dunvark {

class Component;
class RoutineJob;

/// A function that waits across frames: `Routine Blink() { Show(); co_yield Wait::Seconds(1); Hide(); }`.
/// It does nothing until it is started, and then runs to its first wait at once. It outlives the call that made it:
/// take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) noexcept {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineJob;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine. Safe to copy, to drop and to use when empty or after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineJob& job);

    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    Ref<RoutineJob> job_;
};

/// Starts a component's own routine, which stops for good when the node is hidden or the component destroyed;
/// disabling the component does not stop it. On a hidden node nothing starts.
RoutineHandle StartRoutine(const Component& component, Routine routine);
/// Stops the component's own routines, not the tagged ones it owns.
void StopRoutines(const Component& component);

/// Starts a routine that goes on while its owner is hidden.
RoutineHandle StartTagged(Routine routine, std::string_view tag, Owner owner = NoOwner);
/// Stops every routine with the tag, whoever owns it.
void StopTagged(std::string_view tag);
void StopTagged(std::string_view tag, Owner owner);

}  // namespace Dunvark
