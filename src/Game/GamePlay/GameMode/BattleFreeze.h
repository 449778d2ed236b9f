#pragma once

#include "Engine/Core/Clock.h"

namespace Dunvark {

/// The time scale behind the guide, the pause panel and the result screen.
inline constexpr float FrozenTimeScale = 0.001f;

inline bool IsBattleFrozen() { return Time().Scale() <= FrozenTimeScale; }

}  // namespace Dunvark
