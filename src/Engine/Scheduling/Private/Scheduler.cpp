/*
 * Runs routines, timers and tweens at fixed points of the frame. Jobs that end are skipped from
 * then on and freed in RunEndOfFrame, after the walks.
 */
#include "Engine/Scheduling/Private/Scheduler.h"

namespace Dunvark {

Scheduler::~Scheduler() {
    routines_.Clear();
    timers_.Clear();
    tweens_.Clear();
}

void Scheduler::RunPhysicsStep() { ResumeRoutines(Wait::Phase::PhysicsStep); }

void Scheduler::RunFrame() {
    // Read once, so that all timers and tweens advance to the same moment, however long the
    // routines take.
    const Moment now = Moment::Now();
    ResumeRoutines(Wait::Phase::Frame);
    timers_.ForEach([&](TimerJob& timer) { timer.Advance(now); });
    tweens_.ForEach([&](TweenJob& tween) { tween.Advance(now); });
}

void Scheduler::RunEndOfFrame() {
    ResumeRoutines(Wait::Phase::EndOfFrame);
    routines_.Sweep();
    timers_.Sweep();
    tweens_.Sweep();
}

void Scheduler::ResumeRoutines(Wait::Phase phase) {
    routines_.ForEach([&](RoutineJob& routine) {
        if (routine.IsDue(phase)) routine.Resume();
    });
}

}  // namespace Dunvark
