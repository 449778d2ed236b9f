#include "Support/EngineTest.h"

#include "Engine/Assets/AssetRoots.h"

namespace Dunvark {

void EngineTest::WriteAsset(const std::filesystem::path& file, std::string_view text) const {
    assetDir.Write(file, text);
}

std::vector<std::filesystem::path> EngineTest::AssetRoots() const {
    // The build folder's `assets` is a link into the source tree.
    const auto gameAssets = std::filesystem::canonical(DefaultAssetRoot());
    return {assetDir.Path(), gameAssets.parent_path() / "tests/Assets", gameAssets};
}

EngineOptions EngineTest::WithTestFolders(EngineOptions options) const {
    options.assetRoots = AssetRoots();
    options.dataDir = dataDir.Path();
    return options;
}

}  // namespace Dunvark
