/*
 * Turns queued window events into the key, mouse and touch state of one frame. BeginFrame clears
 * what lasts a single frame, applies the queue in the order it was filled, then eases the movement
 * axes towards the keys now held. While the mouse is free, its left button and motion also go to
 * the touch list as one finger, so a reader of touches can treat mouse and touch screen alike.
 */
#include "Engine/Input/InputState.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Dunvark {
namespace {

constexpr float MouseAxisPerPixel = 0.1f;
constexpr float MovementAxisPerSecond = 3;

/// A reversal starts from rest, so that it answers at once.
float EaseAxis(float value, float target, float seconds) {
    if (value * target < 0) value = 0;
    // The step is capped at 3 per second: a frame of 0.1 s moves the value by at most 0.3, and the
    // clamp stops it at the target instead of overshooting.
    const float step = MovementAxisPerSecond * seconds;
    return value + glm::clamp(target - value, -step, step);
}

}  // namespace

void InputState::BeginFrame(float unscaledSeconds) {
    pressed_.reset();
    released_.reset();
    touches_.BeginFrame();
    mouseDelta_ = Vec2(0);
    wheel_ = 0;
    lostFocus_ = false;
    for (const auto& event : queue_) std::visit([this](const auto& change) { Apply(change); }, event);
    queue_.clear();

    const Vec2 target = RawMovement();
    smoothedMovement_ = {EaseAxis(smoothedMovement_.x, target.x, unscaledSeconds),
                         EaseAxis(smoothedMovement_.y, target.y, unscaledSeconds)};
}

void InputState::SetMouseCaptured(bool captured) {
    mouseCaptured_ = captured;
    if (captured) touches_.Cancel(MouseFinger);
}

void InputState::Swallow(Key key) {
    // With held_ cleared, the key-up that follows matches the stored state and is dropped by
    // Apply, so no release shows up either.
    for (KeySet* keys : {&held_, &pressed_, &released_}) keys->reset(Index(key));
}

void InputState::Apply(KeyChange change) {
    // The range is tested before IsHeld, which indexes the bitset with the key. A repeat of the
    // state already held is dropped, so it makes no second press.
    if (change.key == Key::None || change.key >= Key::Count || IsHeld(change.key) == change.down) return;
    held_[Index(change.key)] = change.down;
    (change.down ? pressed_ : released_).set(Index(change.key));
    if (change.down) touchScreenInUse_ = false;
    // A release passes even when the mouse is not free, so that locking the cursor in mid-press
    // does not leave the finger down.
    if (change.key == Key::MouseLeft && (IsMouseFree() || !change.down)) {
        touches_.Add(MouseFinger, change.down ? TouchPhase::Down : TouchPhase::Up, mousePosition_);
    }
}

void InputState::Apply(MouseMove move) {
    mouseDelta_ += move.delta;
    if (!IsMouseFree()) return;
    mousePosition_ += move.delta;
    touches_.Add(MouseFinger, TouchPhase::Move, mousePosition_);
}

void InputState::Apply(FocusChange change) {
    focused_ = change.focused;
    if (focused_) return;
    lostFocus_ = true;
    // Must come before the reset, which wipes the record of what was held.
    released_ |= held_;
    held_.reset();
    touches_.CancelAll();
}

void InputState::Apply(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Down) touchScreenInUse_ = true;
    touches_.Add(touch.id, touch.phase, touch.position);
}

Vec2 InputState::RawMovement() const {
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

float InputState::ReadAxis(std::string_view name, Vec2 movement) const {
    if (name == "Mouse X") return mouseDelta_.x * MouseAxisPerPixel;
    if (name == "Mouse Y") return mouseDelta_.y * MouseAxisPerPixel;
    if (name == "Horizontal") return movement.x;
    if (name == "Vertical") return movement.y;
    throw std::invalid_argument(fmt::format("there is no input axis \"{}\"", name));
}

}  // namespace Dunvark
