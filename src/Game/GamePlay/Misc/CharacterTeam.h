#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

/// White is no team.
enum class CharacterTeam { White, Blue, Red };
ENUM_NAMES(CharacterTeam, White, Blue, Red);

}  // namespace Dunvark
