/*
 * Sets up, ends and looks up tweens in the current scheduler's list. The chained calls write to
 * the shared job and return a copy of the handle, so all copies configure the same tween; on an
 * empty handle they do nothing.
 */
#include "Engine/Scheduling/Tween.h"

#include "Engine/Scheduling/Private/Scheduler.h"

namespace Dunvark {

Tween::Tween(TweenJob& job) : job_(&job) {}

Tween Tween::Eased(Ease ease) const {
    if (job_) job_->settings.ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    // A sequence counts the delay into its length when the step is added, so it must be set by
    // then.
    if (job_) job_->settings.delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::InRealTime() const {
    // Makes no difference to a step, which gets its time from its sequence.
    if (job_) job_->settings.base = TimeBase::Real;
    return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
    if (job_) job_->settings.secondOwner = owner;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (job_) job_->settings.onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (job_) job_->settings.onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (job_) job_->End();
}

void Tween::Complete() const {
    if (job_) job_->Complete();
}

Tween TweenProgress(Owner target, float seconds, std::function<void(float)> apply) {
    return Tween(CurrentScheduler().Tweens().Add(target, seconds, std::move(apply)));
}

void KillTweens(Owner object) {
    CurrentScheduler().Tweens().EndIf([&](const TweenJob& job) { return job.BelongsTo(object); });
}

void CompleteTweens(Owner object) {
    CurrentScheduler().Tweens().ForEach([&](TweenJob& job) {
        // A step that its sequence has just completed is already over, so completing it again does
        // nothing.
        if (job.BelongsTo(object)) job.Complete();
    });
}

}  // namespace Dunvark
