/*
 * Plays tweens by turning elapsed time into eased progress. Advance moves only tweens outside a
 * sequence; a sequence hands its time to its steps, less each one's start, then shows its own
 * progress and ends.
 */
#include "Engine/Scheduling/Private/TweenJob.h"

#include <algorithm>
#include <limits>

namespace Dunvark {
namespace {

constexpr double TheEnd = std::numeric_limits<double>::infinity();

}  // namespace

TweenJob::TweenJob(Owner target, float seconds, std::function<void(float)> apply)
    : Job(target), seconds_(std::max(0.0f, seconds)), apply_(std::move(apply)) {}

bool TweenJob::IsLive() const {
    if (HasEnded() || (settings.secondOwner && settings.secondOwner->IsGone())) return false;
    // A step dies with its sequence, so killing the sequence needs no walk over the steps.
    return !sequence_ || (*sequence_ && (*sequence_)->IsLive());
}

void TweenJob::AddStep(TweenJob& step, float start) {
    step.sequence_ = Ref(this);
    steps_.push_back({&step, start});
    // A step of 2 seconds with a delay of 0.5, started at 1, makes the sequence last at least 3.5.
    seconds_ = std::max(seconds_, start + step.settings.delay + step.seconds_);
}

void TweenJob::Advance(Moment now) {
    if (!sequence_) PlayTo(now.In(settings.base) - started_.In(settings.base));
}

void TweenJob::Complete() { PlayTo(TheEnd); }

void TweenJob::PlayTo(double elapsed) {
    const double played = elapsed - settings.delay;
    if (played + DueTolerance < 0 || completing_ || !IsLive()) return;

    const bool done = played + DueTolerance >= seconds_;
    completing_ = done;
    PlayStepsTo(done ? TheEnd : played);
    // Short of the end, seconds_ is greater than played + DueTolerance, which is at least 0, so
    // this never divides by zero.
    Show(done ? 1 : Evaluate(settings.ease, static_cast<float>(played / seconds_)));
    if (!done || !IsLive()) return;

    End();
    if (settings.onComplete) GetOwner().Guard(settings.onComplete);
}

void TweenJob::PlayStepsTo(double elapsed) {
    // By index: a callback may add steps.
    for (size_t i = 0; i < steps_.size(); ++i) {
        // A copy, because adding steps may move the vector's storage.
        const TimedStep step = steps_[i];
        if (step.tween) step.tween->PlayTo(elapsed - step.start);
    }
}

void TweenJob::Show(float progress) {
    // A setter that throws would do so in every frame.
    if (apply_ && IsLive() && !GetOwner().Guard([&] { apply_(progress); })) End();
    if (settings.onUpdate && IsLive()) GetOwner().Guard(settings.onUpdate);
}

}  // namespace Dunvark
