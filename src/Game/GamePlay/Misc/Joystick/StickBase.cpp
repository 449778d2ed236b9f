/*
 * Runs a movement stick from press to release. A press claims the stick for one pointer and fixes
 * the drag radius, drags from that pointer deflect the knob within the radius, and its release
 * centres everything and frees the stick. Every change of position goes through Deflect, which
 * keeps the knob, the raw offset and the scaled offset in agreement.
 */
#include "Game/GamePlay/Misc/Joystick/StickBase.h"

#include "Engine/Core/Fields.h"
#include "Engine/Host/Display.h"
#include "Engine/Widgets/PointerHandler.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoytickPad.h"

namespace Dunvark {

template <class Stick>
void StickBase<Stick>::DeclareFields(Fields& fields) {
    FIELD(stickMaxDragDis);
    FIELD(isMovableStick);
    FIELD(stickRootdefaultLocalPos);
}

template <class Stick>
void StickBase<Stick>::OnCreate() {
    SetStickMovable(isMovableStick);
}

template <class Stick>
void StickBase<Stick>::OnDisable() {
    Deflect(Vec2(0));
    // Frees the stick even if the finger's release never reaches it; otherwise later presses would
    // be ignored.
    currentPointerId = NoPointer;
    rectStickRoot->SetPosition(stickRootdefaultLocalPos);
}

template <class Stick>
void StickBase<Stick>::SetStickMovable(bool isMovable) {
    isMovableStick = isMovable;
    rectStickRoot->SetPosition(stickRootdefaultLocalPos);
    rectStickBottom->SetLocalPosition(Vec2(0));
    Deflect(Vec2(0));
}

template <class Stick>
void StickBase<Stick>::OnStickPointerDown(const PointerEvent& event) {
    // A second finger can't take over a stick that is in use.
    if (currentPointerId != NoPointer) return;
    currentPointerId = event.pointerId;
    // Measured for each press, as the window may have been resized.
    curStickDragDis = std::max(stickMaxDragDis * (Screen().Width() + Screen().Height()) / 100, 1);
    if (isMovableStick) rectStickBottom->SetLocalPosition(rectStickRoot->ScreenToLocal(event.position));
    Deflect(Vec2(0));
}

template <class Stick>
void StickBase<Stick>::OnDragStick(const PointerEvent& event) {
    if (event.pointerId != currentPointerId) return;
    // Both points are in the root's space, so the offset is right wherever the base has jumped to.
    const Vec2 offset = rectStickRoot->ScreenToLocal(event.position) - rectStickBottom->LocalPosition();
    const float distance = glm::length(offset);
    const auto radius = static_cast<float>(curStickDragDis);
    // With a radius of 150, an offset of (120, 160) is 200 long and shrinks to (90, 120). A zero
    // length never divides, as the radius is at least 1.
    Deflect(distance > radius ? offset / distance * radius : offset);
}

template <class Stick>
void StickBase<Stick>::OnStickyPointerUp(const PointerEvent& event) {
    if (event.pointerId != currentPointerId) return;
    Deflect(Vec2(0));
    if (isMovableStick) rectStickBottom->SetLocalPosition(Vec2(0));
    currentPointerId = NoPointer;
}

template <class Stick>
void StickBase<Stick>::Deflect(Vec2 offset) {
    PositionXRaw = offset.x;
    PositionYRaw = offset.y;
    // The divisor starts at 1 and is never set lower, so this also works before the first press.
    PositionX = offset.x / static_cast<float>(curStickDragDis);
    PositionY = offset.y / static_cast<float>(curStickDragDis);
    rectStickDot->SetLocalPosition(offset);
}

template class StickBase<JoystickLeft>;
template class StickBase<JoytickPad>;

}  // namespace Dunvark
