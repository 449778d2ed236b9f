/*
 * Reduces the vehicle stick's position to one of four or eight directions, or None inside a dead
 * zone shared by both. Its widgets come from declared fields, not from a search.
 */
#include "Game/GamePlay/Misc/Joystick/JoytickPad.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Rect.h"

namespace Dunvark {

REGISTER_COMPONENT(JoytickPad);

void JoytickPad::DeclareFields(Fields& fields) {
    StickBase::DeclareFields(fields);
    FIELD(rectStickDot);
    FIELD(rectStickBottom);
    FIELD(rectStickRoot);
}

bool JoytickPad::IsCentered() { return std::max(std::abs(PositionX), std::abs(PositionY)) < directionSensitivity; }

JoystickDirection JoytickPad::GetCurrentDirection() {
    using enum JoystickDirection;
    if (IsCentered()) return None;
    // An exact diagonal counts as vertical: (0.5, 0.5) gives Up.
    if (std::abs(PositionX) > std::abs(PositionY)) return PositionX > 0 ? Right : Left;
    return PositionY > 0 ? Up : Down;
}

JoystickDirection JoytickPad::GetCurrent8WayDirection() {
    using enum JoystickDirection;
    constexpr JoystickDirection Sectors[] = {Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight};
    constexpr float SectorDegrees = 45;
    if (IsCentered()) return None;
    // Adding 360 keeps the angle positive for the rounding below: -10 becomes 350, and 350 / 45 +
    // 0.5 is 8.28, which wraps from 8 to sector 0, Right.
    const float degrees = std::atan2(PositionY, PositionX) / Deg2Rad + 360;
    return Sectors[static_cast<size_t>(degrees / SectorDegrees + 0.5f) % std::size(Sectors)];
}

}  // namespace Dunvark
