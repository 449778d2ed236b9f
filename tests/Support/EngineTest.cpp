/*
 * Puts together the asset search path and the options that a test's engine starts with. Options
 * from the caller are kept, except that the asset roots and the data folder are replaced.
 */
#include "Support/EngineTest.h"

#include "Engine/Assets/AssetRoots.h"

namespace Dunvark {

std::vector<std::filesystem::path> TestAssetRoots(const std::filesystem::path& own) {
    // The build folder's `assets` is a link into the source tree.
    const auto gameAssets = std::filesystem::canonical(DefaultAssetRoot());
    return {own, gameAssets.parent_path() / "tests/Assets", gameAssets};
}

void EngineTest::WriteAsset(const std::filesystem::path& file, std::string_view text) const {
    assetDir.Write(file, text);
}

std::vector<std::filesystem::path> EngineTest::AssetRoots() const { return TestAssetRoots(assetDir.Path()); }

// Runs while `engine` is being initialized, so it may use only members declared before it, such as
// assetDir and dataDir.
EngineOptions EngineTest::WithTestFolders(EngineOptions options) const {
    options.assetRoots = AssetRoots();
    options.dataDir = dataDir.Path();
    return options;
}

}  // namespace Dunvark
