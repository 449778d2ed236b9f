/*
 * Turns pointer events into two look outputs: a per-frame drag delta in pixels, and an angle pair
 * gathered from how far the finger is from where the drag began. The order is down, start, moves,
 * up: the press places the pad, the start takes that place as origin, and each move measures from
 * it. Results are static per Pad, so readers need no instance.
 */
#include "Game/GamePlay/Misc/Joystick/LookPadBase.h"

#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/Display.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/PointerHandler.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"

namespace Dunvark {

namespace {

constexpr int MovementPercent = 4;  // of the screen's width plus its height
constexpr float DegreesPerUnit = 10;

/// Leaving the rest position and going back to it turn nothing.
float TurnOf(float position, float& previous) {
    const float from = std::exchange(previous, position);
    // Going from 0.3 to 0.5 turns 2 degrees; going from 0 to 0.3 only records the new position.
    return from == 0 || position == 0 ? 0 : (position - from) * DegreesPerUnit;
}

}  // namespace

template <class Pad>
Vec2 LookPadBase<Pad>::GetDeltaInput() {
    // The frame stamp makes an old drag read as zero, so nothing has to clear it each frame.
    return deltaFrame_ == Time().FrameCount() ? deltaInput * deltaInputSenStd : Vec2(0);
}

template <class Pad>
void LookPadBase<Pad>::ResetInputData() {
    RotX = RotY = PositionX = PositionY = 0;
    deltaInputSenStd = 1;
    deltaInput = Vec2(0);
}

template <class Pad>
void LookPadBase<Pad>::DeclareFields(Fields& fields) {
    FIELD(sensitivity);
    FIELD(deltaInputSen);
    FIELD(rotationYMaxAngle);
}

template <class Pad>
void LookPadBase<Pad>::Init(std::string_view padPath, std::string_view stickName) {
    Node& pad = *GetNode().Find(padPath);
    rightJoystick = &Rect::Of(pad);
    rightStick = &Rect::Of(*pad.Find(stickName));
    // On a 1920 by 1080 screen this is 120 pixels. The lower bound of 1 keeps the division in Move
    // valid.
    stickMovement = std::max((Screen().Width() + Screen().Height()) * MovementPercent / 100, 1);
}

template <class Pad>
void LookPadBase<Pad>::OnDisable() {
    // Called through Pad, as statics are not virtual; this way a pad's own version, which may
    // clear buttons too, is the one that runs.
    Pad::ResetInputData();
}

template <class Pad>
void LookPadBase<Pad>::OnStickyPointerDown(const PointerEvent& event) {
    rightJoystick->SetScreenPosition(event.position);
}

template <class Pad>
void LookPadBase<Pad>::OnStartMoving(const PointerEvent& event) {
    startX = rightJoystick->ScreenPosition().x;
    startY = rightJoystick->ScreenPosition().y;
    TakeDelta(event);
}

template <class Pad>
void LookPadBase<Pad>::Move(const PointerEvent& event) {
    const Vec2 position = (event.position - Vec2(startX, startY)) / static_cast<float>(stickMovement) * sensitivity;
    PositionX = position.x;
    PositionY = position.y;
    CalcRotation();
    // Shifts the pad by the gap between finger and stick; the stick is its child and so lands
    // under the finger.
    rightJoystick->SetScreenPosition(rightJoystick->ScreenPosition() + event.position - rightStick->ScreenPosition());
    TakeDelta(event);
}

template <class Pad>
void LookPadBase<Pad>::OnStickyPointerUp(const PointerEvent&) {
    ReturnToNormalPosition();
    // With the position back at 0 this adds no turn, but it resets the remembered position, so the
    // next drag starts from rest.
    CalcRotation();
}

template <class Pad>
void LookPadBase<Pad>::ReturnToNormalPosition() {
    rightStick->SetLocalPosition(Vec2(0));
    PositionX = PositionY = 0;
    // This frame's drag is kept: a finger often moves and lifts within one frame, and that last movement still looks.
}

template <class Pad>
void LookPadBase<Pad>::TakeDelta(const PointerEvent& event) const {
    deltaInput = event.delta;
    deltaInputSenStd = deltaInputSen;
    deltaFrame_ = Time().FrameCount();
}

template <class Pad>
void LookPadBase<Pad>::CalcRotation() {
    // Yaw wraps, so 355 plus 10 becomes 5, whereas pitch below stops at its limit.
    RotX = std::fmod(RotX + TurnOf(PositionX, tempPositionX), 360.0f);
    RotY = std::clamp(RotY - TurnOf(PositionY, tempPositionY), -rotationYMaxAngle, rotationYMaxAngle);
}

// The template bodies live in this source file, so each pad type needs its own line here to link.
template class LookPadBase<JoystickRight>;
template class LookPadBase<TouchAreaPad>;

}  // namespace Dunvark
