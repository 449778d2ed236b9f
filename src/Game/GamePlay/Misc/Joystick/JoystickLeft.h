#pragma once

#include "Game/GamePlay/Misc/Joystick/StickBase.h"

namespace Dunvark {

/// The stick that moves the soldier. It finds its widgets below its own node.
class JoystickLeft : public StickBase<JoystickLeft> {
public:
    void OnCreate() override;
};

}  // namespace Dunvark
