/*
 * Returns its node to the given pool when a timer runs out; a new call cancels the timer before.
 */
#include "Game/GamePlay/Pools/GoAutoRelease.h"

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

REGISTER_COMPONENT(GoAutoRelease);

void GoAutoRelease::StartRelease(float delay, GoPoolType poolType) {
    timer_.Cancel();
    timer_ = After(*this, delay, [this, poolType] { GoPoolTool::Return(poolType, &GetNode()); });
}

}  // namespace Dunvark
