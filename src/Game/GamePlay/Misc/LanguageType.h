#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

/// Saves hold these by name.
enum class LanguageType { None, SimpleChinese, English };
ENUM_NAMES(LanguageType, None, SimpleChinese, English);

}  // namespace Dunvark
