#pragma once

#include <bitset>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Input/Key.h"
#include "Engine/Input/TouchList.h"

namespace Dunvark {

/// Keys, mouse and fingers as they stand this frame. Points are in pixels from the bottom left.
class InputState {
public:
    // The window, tests and tools all feed one queue, which takes effect as the next frame begins.
    void SendKey(Key keyOrButton, bool down) { queue_.push_back(KeyChange{keyOrButton, down}); }
    void SendMouseMove(Vec2 delta) { queue_.push_back(MouseMove{delta}); }
    void SendMousePosition(Vec2 position) { queue_.push_back(MousePlace{position}); }
    void SendWheel(float notches) { queue_.push_back(WheelTurn{notches}); }
    void SendTouch(int id, TouchPhase phase, Vec2 position) { queue_.push_back(TouchEvent{id, phase, position}); }
    /// Losing focus lifts every finger and key.
    void SendFocus(bool focused) { queue_.push_back(FocusChange{focused}); }

    void BeginFrame(float unscaledSeconds);

    /// A key that went down and up within one frame is pressed and released, but not held.
    bool IsHeld(Key key) const { return held_[Index(key)]; }
    bool WasPressed(Key key) const { return pressed_[Index(key)]; }
    bool WasReleased(Key key) const { return released_[Index(key)]; }
    Vec2 MousePosition() const { return mousePosition_; }
    Vec2 MouseDelta() const { return mouseDelta_; }
    /// Notches this frame, positive away from the player.
    float Wheel() const { return wheel_; }
    /// "Mouse X" and "Mouse Y": this frame's movement in tens of pixels. "Horizontal" and "Vertical": the movement
    /// keys, eased between -1 and 1. Throws for another name.
    float Axis(std::string_view name) const { return ReadAxis(name, smoothedMovement_); }
    /// The same, with the movement keys as -1, 0 or 1.
    float RawAxis(std::string_view name) const { return ReadAxis(name, RawMovement()); }

    /// This frame's touch events, in order.
    std::span<const TouchEvent> Touches() const { return touches_.Events(); }
    int FingerCount() const { return touches_.FingerCount(); }
    /// Whether a real finger was used more lately than a key or mouse button.
    bool IsTouchScreenInUse() const { return touchScreenInUse_; }
    bool HasFocus() const { return focused_; }
    /// True for one frame, even if focus came back within it.
    bool LostFocus() const { return lostFocus_; }

    bool IsCursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    /// A locked cursor stays where it is, unseen, and is no finger.
    bool IsCursorLocked() const { return cursorLocked_; }
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }

    // For the stand-in for the touch screen, which works between BeginFrame and the pointer events.
    TouchList& EditTouches() { return touches_; }
    /// Capture locks the cursor whatever the game asked for.
    bool IsMouseCaptured() const { return mouseCaptured_; }
    void SetMouseCaptured(bool captured);
    /// The game sees no more of this press of the key.
    void Swallow(Key key);

private:
    // clang-format off
    struct KeyChange { Key key; bool down; };
    struct MouseMove { Vec2 delta; };
    struct MousePlace { Vec2 position; };
    struct WheelTurn { float notches; };
    struct FocusChange { bool focused; };
    // clang-format on
    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    void Apply(KeyChange change);
    void Apply(MouseMove move);
    void Apply(MousePlace place) { Apply(MouseMove{place.position - mousePosition_}); }
    void Apply(WheelTurn turn) { wheel_ += turn.notches; }
    void Apply(FocusChange change);
    void Apply(const TouchEvent& touch);
    bool IsMouseFree() const { return !cursorLocked_ && !mouseCaptured_; }
    Vec2 RawMovement() const;
    float ReadAxis(std::string_view name, Vec2 movement) const;

    std::vector<std::variant<KeyChange, MouseMove, MousePlace, WheelTurn, FocusChange, TouchEvent>> queue_;
    KeySet held_;
    KeySet pressed_;
    KeySet released_;
    TouchList touches_;
    Vec2 mousePosition_{0};
    Vec2 mouseDelta_{0};
    Vec2 smoothedMovement_{0};
    float wheel_ = 0;
    bool focused_ = true;
    bool lostFocus_ = false;
    bool touchScreenInUse_ = false;
    bool cursorVisible_ = true;
    bool cursorLocked_ = false;
    bool mouseCaptured_ = false;
};

InputState& Input();

}  // namespace Dunvark
