/*
 * Tells two release areas apart, with names for the values.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

enum class ReleaseArea { China, Overseas };
ENUM_NAMES(ReleaseArea, China, Overseas);

}  // namespace Dunvark
