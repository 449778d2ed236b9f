#pragma once

#include "Engine/Scheduling/Tween.h"

namespace Dunvark {

/// Plays tweens one after another or side by side, on its own time base:
/// `Sequence(cell).Append(fadeIn).Join(grow).AppendInterval(1).Append(fadeOut).OnComplete(recycle);`.
/// Give a tween its delay before adding it. Killing the sequence, or its target's tweens, kills its steps.
class Sequence : public Tween {
public:
    explicit Sequence(Owner target);

    /// Starts `step` when everything added so far has ended.
    Sequence& Append(Tween step);
    /// Starts `step` together with the one appended last.
    Sequence& Join(Tween step);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    float lastStart_ = 0;
};

}  // namespace Dunvark
