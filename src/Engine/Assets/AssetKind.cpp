/*
 * Keeps pointers to the registered asset kinds, which must therefore stay alive, and picks one by
 * file name.
 */
#include "Engine/Assets/AssetKind.h"

#include <vector>

namespace Dunvark {
namespace {

std::vector<const AssetKind*>& Kinds() {
    // Made on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::vector<const AssetKind*> kinds;
    return kinds;
}

}  // namespace

bool RegisterAssetKind(const AssetKind& kind) {
    Kinds().push_back(&kind);
    return true;
}

const AssetKind* FindAssetKind(std::string_view fileName) {
    const AssetKind* best = nullptr;
    for (const AssetKind* kind : Kinds()) {
        if (!fileName.ends_with(kind->extension)) continue;
        if (!best || kind->extension.size() > best->extension.size()) best = kind;
    }
    return best;
}

}  // namespace Dunvark
