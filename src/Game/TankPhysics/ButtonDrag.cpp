#include "Game/TankPhysics/ButtonDrag.h"

#include "Engine/Host/Display.h"
#include "Engine/Input/InputState.h"

namespace Dunvark::Maruvel::Dravik {

float ButtonDrag::Read(bool pressing, Vec2 startPosition, int fingerID) {
    if (pressing && !isDown_) previousX_ = startPosition.x;
    isDown_ = pressing;
    if (!pressing) return 0;
    const float from = previousX_;
    for (const TouchEvent& touch : Input().Touches()) {
        if (touch.id == fingerID) previousX_ = touch.position.x;
    }
    return (previousX_ - from) / Screen().Size().x;
}

}  // namespace Dunvark::Maruvel::Dravik
