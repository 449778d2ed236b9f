#pragma once

#include <functional>
#include <map>

#include "Game/GamePlay/AI/FsmStateType.h"

namespace Dunvark {

/// The state machine of one AI unit.
class MiniFsm {
public:
    /// May be empty.
    using Action = std::function<void()>;

    struct FsmStateAction {
        Action Enter;
        Action Update;
        Action Exit;
    };

    /// Replaces an earlier registration.
    void AddState(FsmStateType stateType, Action enter, Action update, Action exit);
    void RemoveState(FsmStateType stateType) { statesDic.erase(stateType); }
    bool HasState(FsmStateType stateType) const { return statesDic.contains(stateType); }
    /// No exit action runs.
    void Clear() { *this = {}; }

    /// A change asked for from inside an enter or exit action is dropped.
    void ChangeState(FsmStateType targetState);
    void UpdateState() const { Run(&FsmStateAction::Update); }
    FsmStateType CurState() const { return curState; }

private:
    void Run(Action FsmStateAction::*action) const;

    std::map<FsmStateType, FsmStateAction> statesDic;
    FsmStateType curState = FsmStateType::None;
    bool isChangingState = false;
};

}  // namespace Dunvark
