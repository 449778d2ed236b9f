#pragma once

#include <functional>

#include "Engine/Scheduling/Ease.h"
#include "Engine/Scheduling/Owner.h"

namespace Dunvark {

class TweenJob;

/// Names a playing tween; Tweens.h starts them. Safe to copy, to drop and to use when empty or after the tween has
/// ended. Set it up in the frame that starts it: `TweenScale(cell, 1, 0.25f).Eased(Ease::OutBack).InRealTime();`.
/// A tween ends with its target, so its callbacks may capture the target's `this`; any other needs OwnedBy.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenJob& job);

    /// Out-quad unless set.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween InRealTime() const;
    /// Makes the tween end with `owner` as well as with its target.
    Tween OwnedBy(Owner owner) const;
    /// After each change of the value, the last too.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end at once, with callbacks.
    void Complete() const;

private:
    friend class Sequence;

    Ref<TweenJob> job_;
};

/// Calls `apply` every frame with the eased progress, which ends on exactly 1. All other tweens are built on this.
Tween TweenProgress(Owner target, float seconds, std::function<void(float)> apply);

/// These reach every tween and sequence whose target or owner is `object`.
void KillTweens(Owner object);
void CompleteTweens(Owner object);

}  // namespace Dunvark
