#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

/// The map table lists these by number. No controller serves ZombieMode.
enum class GameMode { None, OccupyMode, TeamDeathMatchMode, ZombieMode };
ENUM_NAMES(GameMode, None, OccupyMode, TeamDeathMatchMode, ZombieMode);

}  // namespace Dunvark
