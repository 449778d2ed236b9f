/*
 * Rasterizes a small SVG at uneven sizes to check its edge pixels, and checks that a broken file
 * is reported by name.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Sprite.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, StretchesToAnyShapeWithoutDarkEdges) {
    WriteAsset("Corner.svg", R"(<svg width="10" height="10"><rect width="5" height="5" fill="#fff"/></svg>)");
    for (const auto& [width, height] : {std::pair{101, 7}, {7, 101}, {33, 33}}) {
        const Bitmap bitmap = Assets().Require<Sprite>("Corner")->Rasterize(width, height);
        EXPECT_EQ(bitmap.At(width / 2 - 1, height / 2 - 1), Rgba8{});
        EXPECT_EQ(bitmap.At(width / 2 + 1, 0).a, 0);
        EXPECT_EQ(bitmap.At(0, height / 2 + 1).a, 0);
        for (const Rgba8 edge : {bitmap.At(width / 2, 0), bitmap.At(0, height / 2)}) {
            // Odd sizes put the square's edge through the middle of a pixel: 101 / 2 = 50.5 half
            // covers column 50, so alpha is near 128. The colour must stay white and not darken
            // towards the transparent side.
            EXPECT_NEAR(edge.a, 128, 32);
            EXPECT_GE(edge.r, 250);
        }
    }
}

TEST_F(SpriteTest, ABrokenFileIsAnErrorThatNamesIt) {
    WriteAsset("Cut.svg", R"(<svg width="10" height="10"><rect wid)");
    // A failed Load gives an empty result and logs the error instead of throwing.
    EXPECT_FALSE(Assets().Load<Sprite>("Cut"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cut.svg")));
}

}  // namespace
}  // namespace Dunvark
