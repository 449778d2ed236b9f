/*
 * Draws a sign into an EffectBatch and checks the picture it composes from sprite and text, when
 * that picture is composed again, and how the sign fades near the eye.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Effects/WorldSign.h"
#include "Engine/Scene/Instantiate.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using WorldSignTest = EngineTest;

TEST_F(WorldSignTest, WritesOverItsSpriteAndComposesAgainOnlyForNewContent) {
    WriteAsset("Red.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
    WriteAsset("Post.template.json", R"({"position": [0, 0, 5],
        "components": {"WorldSign": {"sprite": "Red", "text": "丨", "size": [2, 1]}}})");
    const Ref<WorldSign> sign = Instantiate(*Assets().Require<Template>("Post"))->Get<WorldSign>();
    const auto draw = [&] {
        EffectBatch batch;
        batch.Begin(Vec3(0), NoRotation, 0.001f);
        sign->Draw(batch);
        return batch.Sorted().front().look.picture;
    };
    const auto middle = [](const Bitmap& picture) { return picture.At(picture.width / 2, picture.height / 2); };

    const auto first = draw();
    // The character is a single upright stroke, so white text covers the middle of the red sprite.
    EXPECT_EQ(middle(*first), Rgba8{});
    sign->color.a = 0.5f;
    // A change of colour must give back the same picture, not compose a new one.
    EXPECT_EQ(draw(), first);
    sign->text.clear();
    EXPECT_EQ(middle(*draw()), (Rgba8{255, 0, 0}));
}

TEST_F(WorldSignTest, FadesAsTheEyeComesNearWhenAskedTo) {
    WriteAsset("Post.template.json", R"({"position": [0, 0, 10],
        "components": {"WorldSign": {"text": "丨", "size": [2, 1], "fadeNear": 8}}})");
    const Ref<WorldSign> sign = Instantiate(*Assets().Require<Template>("Post"))->Get<WorldSign>();
    const auto alphaFrom = [&](float eyeZ) {
        EffectBatch batch;
        batch.Begin(Vec3(0, 0, eyeZ), NoRotation, 0.001f);
        sign->Draw(batch);
        // A faded sign may put nothing into the batch, which counts as alpha 0.
        return batch.Sorted().empty() ? 0 : batch.Sorted().front().bottomColor.a;
    };
    // The sign stands at 10, so the eyes are 10, 8, 6, 4 and 0.5 away. Alpha is full down to
    // fadeNear and reaches 0 at half of it: at 6, (6 - 4) / (8 - 4) = 0.5 gives 128.
    const struct {
        float eyeZ;
        uint8_t alpha;
    } views[] = {{0, 255}, {2, 255}, {4, 128}, {6, 0}, {9.5f, 0}};
    for (const auto& [eyeZ, alpha] : views) EXPECT_NEAR(alphaFrom(eyeZ), alpha, 1) << eyeZ;
    // Zero turns the fading off, even at a distance of 0.5.
    sign->fadeNear = 0;
    EXPECT_EQ(alphaFrom(9.5f), 255);
}

}  // namespace
}  // namespace Dunvark
