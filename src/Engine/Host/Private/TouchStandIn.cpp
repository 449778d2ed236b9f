/*
 * Walks the key map's bindings once a frame: looks, then sticks, then buttons, each binding with a
 * finger of its own and all sharing one placement of the widgets. The looks decide whether the
 * mouse is captured, and mouse buttons count as keys only while it is. Between frames the state
 * lies in the fingers and in each button's `keyInUse`, which pairs a press that found a widget
 * with its later release.
 */
#include "Engine/Host/Private/TouchStandIn.h"

#include <utility>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Display.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

/// A look finger that has wandered this far starts afresh, before its position loses precision.
constexpr float MaxWanderPixels = 20000;

// Gives 1 for the positive key, -1 for the negative one, and 0 for neither or both.
float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Input().IsHeld(positive) - Input().IsHeld(negative));
}

bool MayCaptureMouse() {
    const InputState& input = Input();
    return input.HasFocus() && !input.IsTouchScreenInUse() && !input.IsHeld(Key::LeftAlt) &&
           !input.IsHeld(Key::RightAlt);
}

/// Whether a ToggleHold binding's toggle is known to be in that state already.
bool IsToggled(const ButtonBinding& binding, bool on) {
    // Without a mark the state is unknown and the answer is false whichever way it is asked, so
    // the callers go on to tap.
    return !binding.onMark.empty() && static_cast<bool>(Widgets().FindShown(binding.onMark)) == on;
}

}  // namespace

void TouchStandIn::RunFrame() {
    if (!keyMap_) LoadKeyMap();
    if (buttons_.empty() && sticks_.empty() && looks_.empty()) return;
    PlacementOnDemand placement;
    Input().SetMouseCaptured(RunLooks(placement));
    for (size_t i = 0; i < sticks_.size(); ++i) RunStick(keyMap_->sticks[i], sticks_[i], placement);
    for (size_t i = 0; i < buttons_.size(); ++i) RunButton(keyMap_->buttons[i], buttons_[i], placement);
    // Comes after the buttons have run, since they still have to read the key.
    if (std::ranges::count(keyMap_->buttons, Key::Escape, &ButtonBinding::key) > 0) Input().Swallow(Key::Escape);
}

void TouchStandIn::LoadKeyMap() {
    keyMap_ = Assets().Load<KeyMap>(KeyMap::DesktopPath);
    // An empty map stands in where there is none, so loading is not tried again in each frame.
    if (!keyMap_) keyMap_ = std::make_shared<KeyMap>();
    // The ids run on through all three lists so that no two fingers share one: with three buttons
    // and one stick, the stick gets the first id plus 3.
    int id = FirstStandInFinger;
    while (buttons_.size() < keyMap_->buttons.size()) buttons_.push_back({StandInFinger(id++)});
    while (sticks_.size() < keyMap_->sticks.size()) sticks_.emplace_back(id++);
    while (looks_.size() < keyMap_->looks.size()) looks_.emplace_back(id++);
}

bool TouchStandIn::RunLooks(PlacementOnDemand& placement) {
    // What the mouse did while it was free must not turn the view.
    const Vec2 movement = Input().IsMouseCaptured() ? Input().MouseDelta() : Vec2(0);
    bool captured = false;
    for (size_t i = 0; i < looks_.size(); ++i) {
        const LookBinding& binding = keyMap_->looks[i];
        StandInFinger& finger = looks_[i];
        // The mouse drives one look at a time, the first in the key map's order that finds a
        // widget. The others are cancelled.
        const bool wanted = !captured && MayCaptureMouse();
        finger.CheckHold(placement);
        // A finger that has wandered too far is dropped only while the mouse rests, so a turn is
        // not broken off. The next line puts it down again in the same frame.
        if (!wanted || (movement == Vec2(0) && Length(finger.Offset()) > MaxWanderPixels)) finger.Cancel();
        if (!wanted || !(finger.IsDown() || finger.Press(binding.widgets, placement))) continue;
        // The offset adds up over frames: from (10, 0), a movement of (4, 0) at sensitivity 2
        // leads to (18, 0).
        finger.DragTo(finger.Offset() + movement * binding.sensitivity);
        captured = true;
    }
    return captured;
}

void TouchStandIn::RunStick(const StickBinding& binding, StandInFinger& finger, PlacementOnDemand& placement) {
    const Vec2 direction(KeyAxis(binding.left, binding.right), KeyAxis(binding.down, binding.up));
    // Letting go of the keys cancels the touch, so the stick's widget gets no click.
    if (direction == Vec2(0)) return finger.Cancel();
    finger.CheckHold(placement);
    if (!finger.IsDown()) finger.Press(binding.widgets, placement);
    const float radius = Input().IsHeld(binding.rimKey) ? binding.rimRadius : binding.walkRadius;
    const float pixels = radius * (Screen().Size().x + Screen().Size().y) * Canvas::PixelsPerUnit();
    // Dividing by the length keeps diagonals from reaching further: up and right give (1, 1),
    // which becomes about (0.71, 0.71). With radius 0.05, a screen size of 1920 by 1080 and one
    // pixel per unit, the finger goes 150 pixels out. If no widget took the press, this does
    // nothing.
    finger.DragTo(direction / Length(direction) * pixels);
}

void TouchStandIn::RunButton(const ButtonBinding& binding, ButtonState& state, PlacementOnDemand& placement) {
    const InputState& input = Input();
    // Losing the capture also ends a hold on a mouse button, through the release below.
    const bool usable = !IsMouseButton(binding.key) || input.IsMouseCaptured();
    const bool pressed = usable && input.WasPressed(binding.key);
    const auto release = [&] {
        if (std::exchange(state.keyInUse, false)) ReleaseButton(binding, state.finger, placement);
    };
    state.finger.CheckHold(placement);
    if (pressed) {
        release();  // the key may have come up and gone down again within this frame
        state.keyInUse = PressButton(binding, state.finger, placement);
    } else if (!usable || !input.IsHeld(binding.key)) {
        release();  // never in the frame of the press, so that the game sees even the shortest hold
    }
}

bool TouchStandIn::PressButton(const ButtonBinding& binding, StandInFinger& finger, PlacementOnDemand& placement) {
    switch (binding.style) {
        case PressStyle::Hold: return finger.Press(binding.widgets, placement);
        case PressStyle::Tap: return finger.Tap(binding.widgets, placement);
        // A toggle that is already on is not tapped, as that would turn it off, but the press
        // still counts as in use, so letting go turns it off.
        case PressStyle::ToggleHold: return IsToggled(binding, true) || finger.Tap(binding.widgets, placement);
        case PressStyle::ClickAndHold:
            // A whole click comes first, then a second touch that stays down. If the tap finds no
            // widget, there is no second touch.
            return finger.Tap(binding.widgets, placement) && finger.Press(binding.widgets, placement);
    }
    return false;
}

void TouchStandIn::ReleaseButton(const ButtonBinding& binding, StandInFinger& finger, PlacementOnDemand& placement) {
    if (binding.style == PressStyle::Hold) finger.Lift();
    // The click was already given by the tap at the press, so this touch ends without another.
    if (binding.style == PressStyle::ClickAndHold) finger.Cancel();
    if (binding.style == PressStyle::ToggleHold && !IsToggled(binding, false)) finger.Tap(binding.widgets, placement);
}

}  // namespace Dunvark
