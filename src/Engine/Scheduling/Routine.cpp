/*
 * Starts and stops routines in the current scheduler's list. Starting adds a job and runs it to
 * its first wait before the caller gets its handle; stopping in bulk ends the jobs that match by
 * owner or tag.
 */
#include "Engine/Scheduling/Routine.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Private/Scheduler.h"

namespace Dunvark {
namespace {

JobList<RoutineJob>& Routines() { return CurrentScheduler().Routines(); }

RoutineHandle RunToFirstWait(RoutineJob& job) {
    // A job may be over before it has begun, as on a hidden node; its handle then reports that
    // nothing is running.
    if (job.IsLive()) job.Resume();
    return RoutineHandle(job);
}

}  // namespace

RoutineHandle::RoutineHandle(RoutineJob& job) : job_(&job) {}

void RoutineHandle::Stop() const {
    if (job_) job_->End();
}

bool RoutineHandle::IsRunning() const { return job_ && job_->IsLive(); }

RoutineHandle StartRoutine(const Component& component, Routine routine) {
    return RunToFirstWait(Routines().Add(std::move(routine), component));
}

void StopRoutines(const Component& component) {
    Routines().EndIf([&](const RoutineJob& job) { return !job.IsTagged() && job.GetOwner() == Owner(component); });
}

RoutineHandle StartTagged(Routine routine, std::string_view tag, Owner owner) {
    return RunToFirstWait(Routines().Add(std::move(routine), tag, owner));
}

void StopTagged(std::string_view tag) {
    Routines().EndIf([&](const RoutineJob& job) { return job.HasTag(tag); });
}

void StopTagged(std::string_view tag, Owner owner) {
    Routines().EndIf([&](const RoutineJob& job) { return job.GetOwner() == owner && job.HasTag(tag); });
}

}  // namespace Dunvark
