/*
 * Lists the states in which an AI soldier, tank or helicopter can be, with None for no state.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

enum class FsmStateType {
    None,
    AI_Human_Soldier_Idle,
    AI_Human_Soldier_MoveToTarget,
    AI_Human_Soldier_Attack,
    AI_Human_Soldier_Die,
    AI_Tank_Idle,
    AI_Tank_MoveToTarget,
    AI_Tank_Attack,
    AI_Tank_Die,
    AI_HeliAir_Idle,
    AI_HeliAir_MoveToTarget,
    AI_HeliAir_Attack,
    AI_HeliAir_Die
};
// Repeats the enumerators by hand, so a state added above has to be added here as well.
ENUM_NAMES(FsmStateType, None, AI_Human_Soldier_Idle, AI_Human_Soldier_MoveToTarget, AI_Human_Soldier_Attack,
           AI_Human_Soldier_Die, AI_Tank_Idle, AI_Tank_MoveToTarget, AI_Tank_Attack, AI_Tank_Die, AI_HeliAir_Idle,
           AI_HeliAir_MoveToTarget, AI_HeliAir_Attack, AI_HeliAir_Die);

}  // namespace Dunvark
