#pragma once

#include "Engine/Core/Math.h"

namespace Dunvark::Maruvel::Dravik {

/// Follows the finger that holds an on-screen button.
class ButtonDrag {
public:
    /// Screen widths that it has moved to the right since the last call; 0 while the button is up.
    float Read(bool pressing, Vec2 startPosition, int fingerID);

private:
    bool isDown_ = false;
    float previousTouchPos = 0;
};

}  // namespace Dunvark::Maruvel::Dravik
