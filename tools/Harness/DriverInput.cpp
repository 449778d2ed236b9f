/*
 * Sends touches, keys and mouse moves to the engine's input and runs a frame after them, so that
 * the game sees one change before the next. Press, Drag and Release share the fingers that are
 * down, filed under the text that named the widget; a later call must use that same text. Slide
 * and the monkey lift their own fingers and leave nothing there.
 */
#include "Engine/Input/InputState.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/WidgetSystem.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"
#include "Harness/Monkey.h"
#include "Harness/WidgetSearch.h"

namespace Dunvark {

void Driver::Hold(std::string_view widget, float seconds) {
    Press(widget);
    // Press has run one frame with the finger down already. At 60 frames a second, 0.5 s leaves 29
    // to wait; a tap's 0 s gives a negative number, which waits for none.
    Wait(seconds - frameSeconds_);
    Release(widget);
}

void Driver::Press(std::string_view widget) {
    // Must come before PutDown. The map would keep its old entry, and the new finger would be down
    // with nothing left to lift it by.
    if (fingers_.contains(widget)) throw Failure("a finger is on {} already", widget);
    fingers_.emplace(widget, PutDown(RequireTouchPoint(RequireShown(widget))));
}

void Driver::Drag(std::string_view widget, Vec2 offset) {
    Finger& finger = FingerOn(widget);
    Move(finger, finger.position + offset);
}

void Driver::Release(std::string_view widget) {
    // The finger is a reference into the map, so it is lifted before its entry is erased.
    Lift(FingerOn(widget));
    fingers_.erase(fingers_.find(widget));
}

void Driver::Slide(std::string_view widget, float value) {
    Node& node = RequireShown(widget);
    const Ref<Slider> slider = node.GetInChildren<Slider>();
    if (!slider) throw Failure("{} is no slider", node.Path());
    if (value < slider->Min() || value > slider->Max()) {
        throw Failure("{} runs from {} to {}", node.Path(), slider->Min(), slider->Max());
    }
    const Vec2 handle = slider->ScreenPointOf(slider->GetValue());
    const Ref<Node> hit = Widgets().HitTest(handle);
    // Something that covers the handle would get the touch instead, so this fails before a finger
    // is down.
    if (!hit || !hit->IsUnder(node)) {
        throw Failure("a touch on the handle of {} lands on {}", node.Path(), hit ? hit->Path() : "nothing");
    }
    Finger finger = PutDown(handle);
    Move(finger, slider->ScreenPointOf(value));
    Lift(finger);
}

void Driver::SetKey(Key keyOrButton, bool down) {
    if (down && IsMouseButton(keyOrButton)) ReachForMouse();
    Input().SendKey(keyOrButton, down);
    RunFrame();
}

void Driver::MoveMouse(Vec2 offset) {
    ReachForMouse();
    Input().SendMouseMove(offset);
    RunFrame();
}

void Driver::RunMonkey(float seconds) {
    Monkey monkey(monkeyRandom_, nextFingerId_);
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        monkey.Act(frameSeconds_);
        RunFrame();
    }
    // Let go before the last frame, in which the game then sees the releases.
    monkey.LetGo();
    RunFrame();
}

Driver::Finger Driver::PutDown(Vec2 position) {
    // A new id for each touch, so two fingers that are down together are never mixed up.
    const Finger finger{nextFingerId_++, position};
    Input().SendTouch(finger.id, TouchPhase::Down, position);
    RunFrame();
    return finger;
}

void Driver::Move(Finger& finger, Vec2 position) {
    finger.position = position;
    Input().SendTouch(finger.id, TouchPhase::Move, position);
    RunFrame();
}

void Driver::Lift(const Finger& finger) {
    Input().SendTouch(finger.id, TouchPhase::Up, finger.position);
    RunFrame();
}

Driver::Finger& Driver::FingerOn(std::string_view widget) {
    const auto found = fingers_.find(widget);
    if (found == fingers_.end()) throw Failure("no finger is on {}", widget);
    return found->second;
}

/// After a touch the mouse is not captured until a key is used, so this uses one that means nothing.
void Driver::ReachForMouse() {
    if (!Input().IsTouchScreenInUse()) return;
    for (const bool down : {true, false}) Input().SendKey(Key::Insert, down);
    RunFrame();
}

}  // namespace Dunvark
