#pragma once

#include "Game/GamePlay/Misc/Manager/InputMgr.h"

namespace Dunvark {

/// The sideways move input, -1..1; none while both directions are held.
inline float StrafeInput() {
    const InputMgr& input = InputMgr::Instance();
    return input.GetKey_LeftMove() && input.GetKey_RightMove() ? 0 : input.GetHorizontalInput();
}

}  // namespace Dunvark
