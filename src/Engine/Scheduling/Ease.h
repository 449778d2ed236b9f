#pragma once

#include <cstdint>

namespace Dunvark {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    OutCubic,
    OutBack,  ///< overshoots by a tenth and settles
    Flash,    ///< darts to the end at an even speed and waits there
};

/// The share of the way that is covered after the share `t` of the time, which is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace Dunvark
