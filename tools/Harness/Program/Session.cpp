/*
 * Builds the engine from completed options, then the driver on top of it with the same seed.
 */
#include "Harness/Program/Session.h"

#include "Engine/Assets/AssetRoots.h"

namespace Dunvark {

Session::Session(const SessionOptions& options)
    : engine_(WithFolders(options.engine)), driver_(engine_, options.engine.seed) {
    driver_.SetFrameRate(options.frameRate);
}

// Called while engine_ is being initialized, so scratch_ must stay declared before it. The default
// asset root goes last, behind those given.
EngineOptions Session::WithFolders(EngineOptions options) const {
    options.assetRoots.push_back(DefaultAssetRoot());
    if (options.dataDir.empty()) options.dataDir = scratch_.Path();
    return options;
}

}  // namespace Dunvark
