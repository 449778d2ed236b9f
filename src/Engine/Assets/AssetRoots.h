#pragma once

#include <filesystem>

namespace Dunvark {

/// The game's own assets: `assets` beside the executable, or `../share/dunvark/assets` once installed.
/// The working directory plays no part. Throws when there is neither.
std::filesystem::path DefaultAssetRoot();

}  // namespace Dunvark
