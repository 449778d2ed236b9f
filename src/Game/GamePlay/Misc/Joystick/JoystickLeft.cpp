/*
 * Looks up the stick's three widgets by path, each below the one before, and hands them to
 * StickBase.
 */
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Rect.h"

namespace Dunvark {

REGISTER_COMPONENT(JoystickLeft);

void JoystickLeft::OnCreate() {
    rectStickRoot = &Rect::Of(*GetNode().Find("rectSoldierUIAlphaBg/rectLeftJoyStickOffset"));
    rectStickBottom = &Rect::Of(*rectStickRoot->GetNode().Find("imgLeftJoystick"));
    rectStickDot = &Rect::Of(*rectStickBottom->GetNode().Find("imgLeftStick"));
    // Comes last, because the base's set-up already moves all three widgets.
    StickBase::OnCreate();
}

}  // namespace Dunvark
