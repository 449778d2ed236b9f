/*
 * Loads all assets and reports each error as its own failure, so one run lists them all.
 */
#include "Engine/Assets/AssetStore.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using AssetsTest = EngineTest;

TEST_F(AssetsTest, EveryAssetOfTheGameAndItsTestsLoads) {
    for (const std::string& error : Assets().LoadEverything()) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace Dunvark
