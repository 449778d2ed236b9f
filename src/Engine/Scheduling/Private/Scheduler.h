#pragma once

#include "Engine/Scheduling/Private/JobList.h"
#include "Engine/Scheduling/Private/RoutineJob.h"
#include "Engine/Scheduling/Private/TimerJob.h"
#include "Engine/Scheduling/Private/TweenJob.h"

namespace Dunvark {

/// Owns and runs all routines, timers and tweens. Game code uses the functions of Routine.h, Timer.h and Tween.h.
class Scheduler {
public:
    ~Scheduler();

    /// After each physics step.
    void RunPhysicsStep();
    /// After the per-frame steps: routines, then timers, then tweens.
    void RunFrame();
    /// After drawing. Also frees the work that is over.
    void RunEndOfFrame();

    JobList<RoutineJob>& Routines() { return routines_; }
    JobList<TimerJob>& Timers() { return timers_; }
    JobList<TweenJob>& Tweens() { return tweens_; }

private:
    void ResumeRoutines(Wait::Phase phase);

    JobList<RoutineJob> routines_;
    JobList<TimerJob> timers_;
    JobList<TweenJob> tweens_;
};

/// The running engine's scheduler.
Scheduler& CurrentScheduler();

}  // namespace Dunvark
