/*
 * Makes random touches, key presses and mouse moves, a frame at a time. Act first moves on the
 * fingers and keys already down, then may add new ones; each carries the seconds it has left and
 * is let go when they run out. All choices draw on one borrowed generator, so the order and number
 * of draws are part of what a seed reproduces. LetGo has to be called at the end, or what is still
 * held stays down.
 */
#include "Harness/Monkey.h"

#include "Engine/Host/Display.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/PointerHandler.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

// Rates become a chance for each frame: 6 a second at 60 frames a second is 0.1. At most one event
// of a kind starts in a frame, so very long frames bring fewer than the rate says.
constexpr float TouchesPerSecond = 6;
constexpr float KeysPerSecond = 3;
constexpr float MouseMovesPerSecond = 10;
constexpr size_t MaxFingers = 4;
constexpr float AimedShare = 0.85f;  ///< of the touches; the others land anywhere
constexpr float TapShare = 0.6f;     ///< of the touches; the others are held and dragged
constexpr float MaxTapSeconds = 0.12f;
constexpr float MaxHoldSeconds = 1.5f;
constexpr float MaxDragSpeed = 600;  ///< pixels a second
constexpr float MaxMouseMove = 120;  ///< pixels

// clang-format off
/// The keys that play the game; the more useful ones more than once.
constexpr Key Keys[] = {
    Key::W, Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift, Key::LeftCtrl, Key::LeftAlt,
    Key::Q, Key::E, Key::R, Key::T, Key::F, Key::G, Key::H, Key::Z, Key::X, Key::C, Key::V, Key::B, Key::Tab,
    Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Escape,
    Key::MouseLeft, Key::MouseLeft, Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};
// clang-format on

template <class Items>
auto Pick(Random& random, const Items& items) {
    // There must be at least one item.
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

/// One for each widget that a finger can work now.
std::vector<Vec2> TouchPoints() {
    std::vector<Vec2> points;
    // Placing is done once for all the handlers, and the loop then asks for points as placed.
    Widgets().PlaceGraphics();
    for (const Ref<PointerHandler>& handler : CurrentWorld().GetAll<PointerHandler>()) {
        if (const auto point = Widgets().TouchPointAsPlaced(handler->GetNode())) points.push_back(*point);
    }
    return points;
}

}  // namespace

void Monkey::Act(float frameSeconds) {
    // Comes first so that a new finger or key spends at least one frame down before it can move or
    // be released.
    Advance(frameSeconds);
    // The chance is drawn before the fingers are counted, so a draw is used even when four are
    // down.
    if (Chance(TouchesPerSecond * frameSeconds) && fingers_.size() < MaxFingers) PutFingerDown();
    if (Chance(KeysPerSecond * frameSeconds)) PressKey();
    if (Chance(MouseMovesPerSecond * frameSeconds)) Input().SendMouseMove(random_.InsideUnitCircle() * MaxMouseMove);
}

// No finger or key is held for longer than MaxHoldSeconds, so advancing by that much releases them
// all.
void Monkey::LetGo() { Advance(MaxHoldSeconds); }

void Monkey::Advance(float seconds) {
    for (Finger& finger : fingers_) {
        // Travel stops when the hold does: at 600 pixels a second with 0.01 s left, a frame of
        // 0.05 s moves the finger 6 pixels, not 30.
        const Vec2 travel = finger.velocity * std::min(seconds, finger.secondsLeft);
        finger.position = glm::clamp(finger.position + travel, Vec2(0), Screen().Size());
        finger.secondsLeft -= seconds;
        Input().SendTouch(finger.id, finger.secondsLeft > 0 ? TouchPhase::Move : TouchPhase::Up, finger.position);
    }
    for (HeldKey& held : keys_) {
        held.secondsLeft -= seconds;
        if (held.secondsLeft <= 0) Input().SendKey(held.key, false);
    }
    // Must stay the same test as the ones above that send Up and the key's release; otherwise an
    // entry could be dropped while the game still holds it down.
    const auto isOver = [](const auto& held) { return held.secondsLeft <= 0; };
    std::erase_if(fingers_, isOver);
    std::erase_if(keys_, isOver);
}

void Monkey::PutFingerDown() {
    const bool tap = Chance(TapShare);
    // The fields are initialized in the order written, which fixes the order of the random draws.
    // A tap has no velocity and draws none.
    const Finger finger{.id = nextFingerId_++,
                        .position = PickPoint(),
                        .velocity = tap ? Vec2(0) : random_.InsideUnitCircle() * MaxDragSpeed,
                        .secondsLeft = random_.Range(0.0f, tap ? MaxTapSeconds : MaxHoldSeconds)};
    fingers_.push_back(finger);
    Input().SendTouch(finger.id, TouchPhase::Down, finger.position);
}

void Monkey::PressKey() {
    const Key key = Pick(random_, Keys);
    // A key that is already down, by the monkey or by the script, is left alone; a second entry
    // would release it at the wrong time.
    if (Input().IsHeld(key) || std::ranges::count(keys_, key, &HeldKey::key) > 0) return;
    keys_.push_back({key, random_.Range(0.0f, MaxHoldSeconds)});
    Input().SendKey(key, true);
}

Vec2 Monkey::PickPoint() {
    if (Chance(AimedShare)) {
        const std::vector<Vec2> points = TouchPoints();
        if (!points.empty()) return Pick(random_, points);
    }
    // Reached by the unaimed share of touches, and by aimed ones when no widget can be touched.
    return Vec2{random_.Value(), random_.Value()} * Screen().Size();
}

}  // namespace Dunvark
