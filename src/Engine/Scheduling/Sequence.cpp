/*
 * Builds a sequence on a tween with no value of its own, whose length grows with its steps.
 */
#include "Engine/Scheduling/Sequence.h"

#include "Engine/Scheduling/Private/TweenJob.h"

namespace Dunvark {

Sequence::Sequence(Owner target) : Tween(TweenProgress(target, 0, {})) {}

Sequence& Sequence::Append(Tween step) {
    // After steps of 1 and 2 seconds the next one starts at 3, and so does a later Join.
    if (job_) lastStart_ = job_->Seconds();
    return Join(step);
}

Sequence& Sequence::Join(Tween step) {
    if (job_ && step.job_) job_->AddStep(*step.job_, lastStart_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(TweenProgress(NoOwner, seconds, {})); }

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return job_ ? Append(TweenProgress(job_->GetOwner(), 0, {}).OnComplete(std::move(callback))) : *this;
}

}  // namespace Dunvark
