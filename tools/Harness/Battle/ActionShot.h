#pragma once

#include <filesystem>

namespace Dunvark {

class Driver;

/// Writes a picture from over the shoulder of a unit in the thick of the fight, or from the player's view when
/// nobody fights. No frame runs, so the history stays as it is.
void TakeActionShot(const Driver& driver, const std::filesystem::path& file);

}  // namespace Dunvark
