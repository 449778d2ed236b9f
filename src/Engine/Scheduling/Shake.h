#pragma once

#include "Engine/Core/Math.h"

namespace Dunvark {

/// A fading shake in a plane. It draws on no random source: equal settings give an equal path.
struct Shake {
    float seconds = 0;
    float strength = 1;     ///< reach of the first swing
    float vibrato = 10;     ///< swings a second
    float randomness = 90;  ///< degrees by which a swing may stray from straight back

    /// The displacement after the share `t` of the time; zero at both ends.
    Vec2 Offset(float t) const;
};

}  // namespace Dunvark
