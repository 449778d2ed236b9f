#pragma once

#include <filesystem>

namespace Dunvark {

/// $XDG_DATA_HOME/dunvark, or ~/.local/share/dunvark.
std::filesystem::path DefaultDataDir();

/// The running engine's persistent data folder. It may not exist yet.
const std::filesystem::path& DataDir();

}  // namespace Dunvark
