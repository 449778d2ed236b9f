/*
 * Tells kinds of harm apart; GameHelper::GetDamageType picks one by weapon.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

enum class DamageType { None, Gun, Explosive, Collide, SelfKill, Meelee };
ENUM_NAMES(DamageType, None, Gun, Explosive, Collide, SelfKill, Meelee);

}  // namespace Dunvark
