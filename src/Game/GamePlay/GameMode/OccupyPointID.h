#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

/// The names of A to E are shown to the player.
enum class OccupyPointID { None, HomeBlue, HomeRed, A, B, C, D, E, Max };
ENUM_NAMES(OccupyPointID, None, HomeBlue, HomeRed, A, B, C, D, E, Max);

}  // namespace Dunvark
