/*
 * Resolves the running binary through Linux's /proc link and returns the first candidate folder
 * that exists.
 */
#include "Engine/Assets/AssetRoots.h"

#include <stdexcept>

namespace Dunvark {

std::filesystem::path DefaultAssetRoot() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For /opt/game/bin/dunvark these are /opt/game/bin/assets, then
    // /opt/game/share/dunvark/assets.
    for (const auto& root : {folder / "assets", folder.parent_path() / "share/dunvark/assets"}) {
        if (std::filesystem::is_directory(root)) return root;
    }
    throw std::runtime_error("there is no assets folder for the program in " + folder.string());
}

}  // namespace Dunvark
