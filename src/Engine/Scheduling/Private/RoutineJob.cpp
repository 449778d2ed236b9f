/*
 * Runs a coroutine from wait to wait. Resume stores what the routine waits for next, and IsDue
 * checks that against the phase, the frame and the clock.
 */
#include "Engine/Scheduling/Private/RoutineJob.h"

#include "Engine/Scene/Node.h"

namespace Dunvark {

RoutineJob::RoutineJob(Routine routine, const Component& component)
    : Job(component), routine_(std::move(routine)), node_(&component.GetNode()), hideCount_(node_->HideCount()) {
    if (!node_->IsActive()) End();
}

RoutineJob::RoutineJob(Routine routine, std::string_view tag, Owner owner)
    : Job(owner), routine_(std::move(routine)), tag_(tag) {}

// Comparing counts also catches a node that was hidden and shown again in between.
bool RoutineJob::IsLive() const { return !HasEnded() && (IsTagged() || node_->HideCount() == hideCount_); }

bool RoutineJob::IsDue(Wait::Phase phase) const {
    if (phase != wait_.phase) return false;
    if (phase != Wait::Phase::Frame) return true;
    // The frame check makes a wait of 0 seconds last until the next frame.
    return Time().FrameCount() > lastFrame_ && Moment::Now().In(wait_.base) + DueTolerance >= due_;
}

void RoutineJob::Resume() {
    routine_.frame_.resume();
    const Routine::promise_type& promise = routine_.frame_.promise();
    if (routine_.frame_.done()) End();
    if (promise.error) GetOwner().Guard([&] { std::rethrow_exception(promise.error); });

    wait_ = promise.wait;
    // Resumed at 10.0 with a wait of 0.5, it is due at 10.5; negative waits count as 0.
    due_ = Moment::Now().In(wait_.base) + std::max(0.0f, wait_.seconds);
    lastFrame_ = Time().FrameCount();
}

}  // namespace Dunvark
