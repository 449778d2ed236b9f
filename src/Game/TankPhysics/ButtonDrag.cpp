/*
 * Measures a held finger's sideways movement between calls as a share of the screen's width: 192
 * pixels of 1920 give 0.1.
 */
#include "Game/TankPhysics/ButtonDrag.h"

#include "Engine/Host/Display.h"
#include "Engine/Input/InputState.h"

namespace Dunvark::Maruvel::Dravik {

float ButtonDrag::Read(bool pressing, Vec2 startPosition, int fingerID) {
    // A new press measures from where it began, not from the last finger's position.
    if (pressing && !isDown_) previousTouchPos = startPosition.x;
    isDown_ = pressing;
    if (!pressing) return 0;
    const float from = previousTouchPos;
    for (const TouchEvent& touch : Input().Touches()) {
        if (touch.id == fingerID) previousTouchPos = touch.position.x;
    }
    return (previousTouchPos - from) / Screen().Size().x;
}

}  // namespace Dunvark::Maruvel::Dravik
