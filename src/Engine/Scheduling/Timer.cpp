/*
 * Adds timers to the current scheduler's list and finds or cancels them there. After, Every and
 * CallLater differ only in the settings they fill in. Handles and the functions that take a name
 * reach the same jobs, so a named call can be cancelled either way.
 */
#include "Engine/Scheduling/Timer.h"

#include "Engine/Scheduling/Private/Scheduler.h"

namespace Dunvark {
namespace {

JobList<TimerJob>& Timers() { return CurrentScheduler().Timers(); }

TimerHandle Start(Owner owner, TimerSettings settings) { return TimerHandle(Timers().Add(owner, std::move(settings))); }

// The captured name is only a view, so the predicate must not outlive the caller's string. A timer
// without a name matches no name, not even an empty one.
auto IsCall(Owner owner, std::string_view name) {
    return [=](const TimerJob& job) { return job.GetOwner() == owner && job.Name() == name; };
}

}  // namespace

TimerHandle::TimerHandle(TimerJob& job) : job_(&job) {}

void TimerHandle::Cancel() const {
    if (job_) job_->End();
}

bool TimerHandle::IsActive() const { return job_ && job_->IsLive(); }

TimerHandle TimerHandle::OnTick(std::function<void(float)> tick) const {
    // There is one tick function per timer, so a second call replaces the first.
    if (job_) job_->SetTick(std::move(tick));
    return *this;
}

TimerHandle After(Owner owner, float seconds, std::function<void()> callback, TimeBase base) {
    return Start(owner, {.seconds = seconds, .base = base, .callback = std::move(callback)});
}

TimerHandle Every(Owner owner, float seconds, std::function<void()> callback, TimeBase base) {
    return Start(owner, {.seconds = seconds, .base = base, .repeats = true, .callback = std::move(callback)});
}

TimerHandle CallLater(Owner owner, std::string_view name, float seconds, std::function<void()> callback) {
    return Start(owner, {.seconds = seconds, .callback = std::move(callback), .name = std::string(name)});
}

bool HasCall(Owner owner, std::string_view name) { return Timers().Any(IsCall(owner, name)); }

void CancelCalls(Owner owner, std::string_view name) { Timers().EndIf(IsCall(owner, name)); }

void CancelCalls(Owner owner) {
    // Tests that there is a name, whatever it says.
    Timers().EndIf([&](const TimerJob& job) { return job.GetOwner() == owner && job.Name(); });
}

}  // namespace Dunvark
