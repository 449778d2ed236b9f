#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Pools/GoPoolType.h"

namespace Dunvark {

/// Gives its object back to a pool after a while.
class GoAutoRelease : public Component {
public:
    /// `delay` is in seconds of game time. Replaces an earlier call.
    void StartRelease(float delay, GoPoolType poolType);

    /// An object that went back early must not be taken from its next user.
    void OnDisable() override { timer_.Cancel(); }

private:
    TimerHandle timer_;
};

}  // namespace Dunvark
