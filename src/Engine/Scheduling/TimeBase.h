#pragma once

#include <cstdint>

namespace Dunvark {

/// Scaled time follows the clock's time scale; real time also passes while the game is paused.
enum class TimeBase : uint8_t { Scaled, Real };

}  // namespace Dunvark
