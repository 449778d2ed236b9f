#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Scheduling/Ease.h"
#include "Engine/Scheduling/Private/Job.h"

namespace Dunvark {

struct TweenSettings {
    Ease ease = Ease::OutQuad;
    TimeBase base = TimeBase::Scaled;
    float delay = 0;  ///< seconds
    std::optional<Owner> secondOwner;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// A playing tween. A sequence is one that has steps and no value of its own.
class TweenJob final : public Job {
public:
    TweenJob(Owner target, float seconds, std::function<void(float)> apply);

    bool IsLive() const;
    bool BelongsTo(Owner object) const { return GetOwner() == object || settings.secondOwner == object; }
    /// Its length, without the delay.
    float Seconds() const { return seconds_; }
    /// From now on this tween drives `step`, starting `start` seconds in.
    void AddStep(TweenJob& step, float start);

    void Advance(Moment now);
    void Complete();

    TweenSettings settings;

private:
    struct TimedStep {
        Ref<TweenJob> tween;
        float start;
    };

    /// Plays on to `elapsed` seconds from the beginning of the delay.
    void PlayTo(double elapsed);
    void PlayStepsTo(double elapsed);
    void Show(float progress);

    Moment started_ = Moment::Now();
    float seconds_;
    std::function<void(float)> apply_;
    std::vector<TimedStep> steps_;
    std::optional<Ref<TweenJob>> sequence_;  ///< that this is a step of
    bool completing_ = false;                ///< so that its own callbacks cannot complete it again
};

}  // namespace Dunvark
