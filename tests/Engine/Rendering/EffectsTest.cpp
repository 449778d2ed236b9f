/*
 * Runs effects in a test world and compares what they put into an EffectBatch, or the callbacks
 * they fire, with positions, times and counts worked out by hand. QuadCenters is the shared probe:
 * it draws one effect into a fresh batch and turns the quads back into world positions. Effects
 * advance through RunFrames and RunSeconds, so each check follows such a call.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Rendering/Effects/ShotLine.h"
#include "Engine/Rendering/Effects/Trail.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

using EffectsTest = EngineTest;

std::vector<Vec3> QuadCenters(const Effect& effect) {
    EffectBatch batch;
    const Vec3 eye{0, 0, -50};
    batch.Begin(eye, NoRotation, 0.001f);
    effect.Draw(batch);
    std::vector<Vec3> centers;
    for (const EffectQuad& quad : batch.Sorted()) {
        // A billboard is drawn nearer than its depth, on the same line of sight.
        const Vec3 sight = (quad.corners[0] + quad.corners[3]) * 0.5f - eye;
        // The eye looks along +z, so sight.z is the distance the quad is drawn at, and depth /
        // sight.z stretches the line back to the true depth.
        centers.push_back(eye + sight * (quad.depth / sight.z));
    }
    return centers;
}

TEST_F(EffectsTest, AShotArrivesOnTimeAndCompletesAfterItsFade) {
    const Ref<ShotLine> shot = world.Create("shot").Add<ShotLine>();
    shot->fadeTime = 0.5f;
    int arrivals = 0;
    int completions = 0;
    const auto listen = [&] {
        shot->onArrived = [&] { ++arrivals; };
        shot->onCompleted = [&] { ++completions; };
    };
    listen();
    shot->DrawLine({0, 0, 0}, {0, 0, 120}, 100, 20);
    // The checks at 0.95 and 1.05 seconds bracket the arrival, which fits (120 - 20) / 100 = 1.
    // The fade of 0.5 then puts completion near 1.5, before the check at 2.05.
    RunSeconds(0.95f);
    EXPECT_EQ(arrivals, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(std::pair(arrivals, completions), std::pair(1, 0));
    RunSeconds(1);
    EXPECT_EQ(std::pair(arrivals, completions), std::pair(1, 1));

    listen();
    shot->DrawRay({0, 0, 0}, Axis::Up, 100, 25, 0);
    RunSeconds(1);
    EXPECT_EQ(std::pair(arrivals, completions), std::pair(1, 2)) << "a ray arrives nowhere";
}

TEST_F(EffectsTest, APooledBurstStartsWhereItIsPlacedAndLeavesNothingBehind) {
    WriteAsset("Burst.template.json", R"({"components": {"ParticleSystem": {"effect": {"emitters": [
        {"burst": 1, "life": 1, "speed": 2, "direction": [1, 0, 0]}]}}}})");
    const Ref<Node> node = Instantiate(*Assets().Require<Template>("Burst"));
    const Ref<ParticleSystem> system = node->Get<ParticleSystem>();
    node->SetPosition({0, 3, 0});
    // The first frame emits and the other 30 move the particle by 1, half a second at speed 2. Its
    // y of 3 shows that the burst used the position set after Instantiate.
    RunFrames(31);
    EXPECT_THAT(QuadCenters(*system), testing::ElementsAre(IsNear(Vec3(1, 3, 0))));

    node->SetActive(false);
    node->SetActive(true);
    RunFrames(1);
    // There must be exactly one quad, back at the start: the old particle, still within its life
    // of 1, has to be gone.
    EXPECT_THAT(QuadCenters(*system), testing::ElementsAre(IsNear(Vec3(0, 3, 0))));
    RunSeconds(1.1f);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(EffectsTest, EndlessEffectsStayBounded) {
    WriteAsset("Smoke.template.json", R"({"components": {"Trail": {}, "ParticleSystem": {"effect": {"emitters": [
        {"rate": 100, "life": 0.5}]}}}})");
    const Ref<Node> node = Instantiate(*Assets().Require<Template>("Smoke"));
    for (int frame = 0; frame < 600; ++frame) {
        node->SetPosition({frame, 0, 0});
        RunFrames(1);
    }
    // 100 a second, each living 0.5 seconds, leaves about 50 alive however long the effect runs.
    EXPECT_NEAR(static_cast<double>(QuadCenters(*node->Get<ParticleSystem>()).size()), 50, 2);
    EXPECT_LT(node->Get<ParticleSystem>()->ParticleCount(), 130u);
    EXPECT_LT(node->Get<Trail>()->PointCount(), 33u);
}

}  // namespace
}  // namespace Dunvark
