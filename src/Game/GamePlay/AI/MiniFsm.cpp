/*
 * Stores enter, update and exit actions by state and switches between states, running the old
 * one's exit before the new one's enter.
 */
#include "Game/GamePlay/AI/MiniFsm.h"

#include "Engine/Core/Log.h"

namespace Dunvark {

void MiniFsm::AddState(FsmStateType stateType, Action enter, Action update, Action exit) {
    if (stateType == FsmStateType::None) return Log::Error("添加状态失败，stateType为None");
    statesDic[stateType] = {std::move(enter), std::move(update), std::move(exit)};
}

void MiniFsm::ChangeState(FsmStateType targetState) {
    // A change requested from within an enter or exit action is dropped, not queued.
    if (targetState == FsmStateType::None || targetState == curState || isChangingState) return;
    // Also when an action throws: the unit would otherwise never change state again.
    struct ClearOnLeaving {
        bool& flag;
        ~ClearOnLeaving() { flag = false; }
    } const guard{isChangingState};
    isChangingState = true;
    // Run looks up curState, so the exit must come before the assignment.
    Run(&FsmStateAction::Exit);
    curState = targetState;
    Run(&FsmStateAction::Enter);
}

void MiniFsm::Run(Action FsmStateAction::*action) const {
    const auto state = statesDic.find(curState);
    if (state != statesDic.end() && state->second.*action) (state->second.*action)();
}

}  // namespace Dunvark
