#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Scene/Node.h"

// What the local store and adverts put on the screen.
namespace Dunvark {

/// Shows a template of `UI/Host` over the game, across scene changes, until its node is destroyed.
Node& OpenHostPanel(std::string_view name);
/// A tap on the named button closes the panel and runs `then`.
void CloseHostPanelOnTap(Node& panel, std::string_view button, std::function<void()> then);
/// Hides it at once, so that no second button or timer answers in the same frame.
void CloseHostPanel(Node& panel);
/// A passing line that takes no touches. It replaces the one before.
void ShowHostNotice(std::string text);

}  // namespace Dunvark
