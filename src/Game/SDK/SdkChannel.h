#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

/// The store that the game was handed out through.
enum class SdkChannel { None, MainStore, SecondStore };
ENUM_NAMES(SdkChannel, None, MainStore, SecondStore);

}  // namespace Dunvark
