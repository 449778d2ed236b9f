#pragma once

#include <functional>
#include <string_view>

#include "Engine/Scheduling/Owner.h"
#include "Engine/Scheduling/TimeBase.h"

// Timers fire after the per-frame steps and routines of a frame, in the order they were started, and never from
// inside the call that starts them. A callback may capture its owner's `this`.
namespace Dunvark {

class TimerJob;

/// Names a timer. Safe to copy, to drop and to use when empty or after the timer has ended.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(TimerJob& job);

    void Cancel() const;
    /// False from the moment a one-shot timer fires.
    bool IsActive() const;
    /// Calls `tick` in every frame, the last too, with the seconds that the current period has run.
    TimerHandle OnTick(std::function<void(float)> tick) const;

private:
    Ref<TimerJob> job_;
};

TimerHandle After(Owner owner, float seconds, std::function<void()> callback, TimeBase base = TimeBase::Scaled);
/// Fires first after one period, and at most once a frame.
TimerHandle Every(Owner owner, float seconds, std::function<void()> callback, TimeBase base = TimeBase::Scaled);

/// A one-shot timer in scaled time that its owner can find by name. Several may share a name.
TimerHandle CallLater(Owner owner, std::string_view name, float seconds, std::function<void()> callback);
bool HasCall(Owner owner, std::string_view name);
void CancelCalls(Owner owner, std::string_view name);
/// Cancels all of the owner's named calls, and none of its other timers.
void CancelCalls(Owner owner);

}  // namespace Dunvark
