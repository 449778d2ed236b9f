#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Dunvark {

/// A key, by its place on a US keyboard (the values are USB usage numbers), or a mouse button.
// clang-format off
enum class Key : uint16_t {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift, RightAlt,
    MouseLeft = 512, MouseMiddle, MouseRight, MouseBack, MouseForward,
    Count
};
// clang-format on

/// By SDL's names ("W", "1", "Left Shift"), or "Mouse Left", "Mouse Middle", "Mouse Right", "Mouse Back" and
/// "Mouse Forward".
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
/// By SDL's numbers: 1 left, 2 middle, 3 right.
std::optional<Key> MouseButtonFromNumber(int number);
constexpr bool IsMouseButton(Key key) { return key >= Key::MouseLeft; }

}  // namespace Dunvark
