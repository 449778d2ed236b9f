#pragma once

#include "Game/GamePlay/Misc/Joystick/StickBase.h"

namespace Dunvark {

enum class JoystickDirection { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// The stick that drives vehicles. Its template names its widgets.
class JoytickPad : public StickBase<JoytickPad> {
public:
    static constexpr float directionSensitivity = 0.1f;  ///< the dead zone of the two directions

    static JoystickDirection GetCurrentDirection();
    static JoystickDirection GetCurrent8WayDirection();

    void DeclareFields(Fields& fields) override;

private:
    static bool IsCentered();
};

}  // namespace Dunvark
