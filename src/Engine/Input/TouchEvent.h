#pragma once

#include "Engine/Core/Math.h"

namespace Dunvark {

enum class TouchPhase {
    Down,
    Move,
    Up,
    Cancel,  ///< lifts the finger without a click, as when the window loses focus
};

/// The finger that the free mouse is while its left button is held.
constexpr int MouseFinger = -1;
/// Ids from here up belong to the desktop's stand-in for the touch screen.
constexpr int FirstStandInFinger = 1 << 24;

/// In pixels from the bottom left.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Down;
    Vec2 position{0};
    Vec2 delta{0};  ///< of a move
};

}  // namespace Dunvark
