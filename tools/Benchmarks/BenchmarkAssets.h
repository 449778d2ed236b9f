#pragma once

#include <filesystem>
#include <vector>

#include "Engine/Assets/AssetRoots.h"

namespace Dunvark {

/// The benchmarks' own assets, then the game's.
inline std::vector<std::filesystem::path> BenchmarkAssetRoots() {
    const auto gameAssets = std::filesystem::canonical(DefaultAssetRoot());
    return {gameAssets.parent_path() / "tools/Benchmarks/Assets", gameAssets};
}

}  // namespace Dunvark
