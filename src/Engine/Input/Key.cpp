/*
 * Converts between keys, their names and SDL's mouse button numbers. Keyboard keys have the values
 * of SDL scancodes and use SDL's own names, while the buttons lie above the scancodes and use the
 * local table, whose order must match the enum.
 */
#include "Engine/Input/Key.h"

#include <algorithm>
#include <array>
#include <string>

#include <SDL_keyboard.h>

namespace Dunvark {
namespace {

constexpr int FirstButton = static_cast<int>(Key::MouseLeft);
constexpr std::array<std::string_view, 5> ButtonNames = {"Mouse Left", "Mouse Middle", "Mouse Right", "Mouse Back",
                                                         "Mouse Forward"};
static_assert(FirstButton >= SDL_NUM_SCANCODES);

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    const auto button = std::ranges::find(ButtonNames, name);
    // "Mouse Right" is at index 2 and so becomes 512 + 2 = 514, which is MouseRight.
    if (button != ButtonNames.end()) return static_cast<Key>(FirstButton + (button - ButtonNames.begin()));
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

std::string_view KeyName(Key key) {
    if (IsMouseButton(key)) return ButtonNames.at(static_cast<int>(key) - FirstButton);
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

std::optional<Key> MouseButtonFromNumber(int number) {
    if (number < 1 || number > std::ssize(ButtonNames)) return std::nullopt;
    return static_cast<Key>(FirstButton + number - 1);
}

}  // namespace Dunvark
