/*
 * Builds a city of boxes and times two things in it: baking navigation meshes for three sizes of
 * mover, and running a crowd that walks and casts rays. The crowd needs the city first, then a
 * surface, and only then its agents, since their starting points are looked up on the navigation
 * mesh. All of that happens before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "BenchmarkAssets.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Random.h"
#include "Engine/Engine.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"

namespace Dunvark {
namespace {

constexpr float CityHalfSize = 175;  ///< m
constexpr int FramesPerSecond = 60;
constexpr int RaysPerSecond = 500;

// `foot` is the middle of the underside, so the node goes up by half the height: the ground, with
// its foot at -1 and a height of 1, has its center at -0.5 and its top at 0.
void AddBox(Vec3 foot, Vec3 size) {
    Node& node = CurrentWorld().Create("Box");
    node.SetPosition(foot + Axis::Up * size.y / 2.0f);
    node.Add<BoxShape>()->SetSize(size);
}

/// A hundred blocks, each a house on a pavement that is lined with props: 5,000 boxes.
void BuildCity() {
    AddBox({0, -1, 0}, {2 * CityHalfSize, 1, 2 * CityHalfSize});
    for (int block = 0; block < 100; ++block) {
        // The integer division makes rows of ten. Centers run from -4.5 * 34 = -153 to 153, so the
        // 24 m pavements end at 165, within the ground's 175.
        const Vec3 center = (Vec3(block % 10, 0, block / 10) - Vec3(4.5f, 0, 4.5f)) * 34.0f;
        AddBox(center, {24, 0.15f, 24});
        AddBox(center, {17, Rng().Range(6.0f, 24.0f), 17});
        for (int prop = 0; prop < 48; ++prop) {
            // Takes the four sides in turn, 12 props to each. At 11 m from the center they stand
            // between the house wall at 8.5 m and the pavement's edge at 12 m.
            const Quat side = AngleAxis(90 * static_cast<float>(prop % 4), Axis::Up);
            AddBox(center + side * Vec3(Rng().Range(-11.0f, 11.0f), 0, 11), {0.6f, 1.2f, 0.6f});
        }
    }
}

Ref<NavSurface> AddSurface(const NavSettings& settings) {
    const Ref<NavSurface> surface = CurrentWorld().Create("Surface").Add<NavSurface>();
    surface->settings = settings;
    return surface;
}

Vec3 RandomStreetPoint() {
    const Vec3 point{Rng().Range(-CityHalfSize, CityHalfSize), 0, Rng().Range(-CityHalfSize, CityHalfSize)};
    // Throws when no navigation point is found, so a surface has to exist before this is called.
    return NearestNavPoint(point, CityHalfSize).value();
}

/// The meshes of soldiers, tanks and helicopters.
void BakeCity(benchmark::State& state) {
    Engine engine;
    BuildCity();
    for ([[maybe_unused]] auto iteration : state) {
        AddSurface({})->Mesh();
        AddSurface({.radius = 2.5f, .step = 0.4f, .cellSize = 0.5f})->Mesh();
        AddSurface({.radius = 6, .height = 25, .cellSize = 1, .fliesOver = 14})->Mesh();
    }
}
// Process CPU time includes the work of other threads, which the main thread's own time would
// miss.
BENCHMARK(BakeCity)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

/// One simulated second of animated agents with 11 hit shapes and a body shape each, who roam and shoot at one another.
void CrowdSecond(benchmark::State& state) {
    Engine engine({.assetRoots = BenchmarkAssetRoots()});
    BuildCity();
    AddSurface({});
    CurrentWorld().Create("Camera").Add<Camera>();
    const auto runner = Assets().Load<Template>("City/Runner");
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(Instantiate(*runner, RandomStreetPoint(), NoRotation)->Get<NavAgent>());
    }

    // Counts on across iterations, so that the pairs of shooter and target keep changing.
    size_t shots = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0, rays = 0; frame < FramesPerSecond; ++frame) {
            for (const Ref<NavAgent>& agent : agents) {
                if (agent->RemainingDistance() <= agent->stoppingDistance) agent->SetDestination(RandomStreetPoint());
            }
            // Spreads the rays evenly by a running total, as 500 does not divide by 60: the total
            // is 8 after the first frame, 16 after the second, 25 after the third and 500 after
            // the last.
            for (; rays < RaysPerSecond * (frame + 1) / FramesPerSecond; ++rays, ++shots) {
                const Vec3 from = agents[shots % agents.size()]->GetNode().Position();
                // With 100 agents, shot 8 goes from agent 8 to agent 1. Shot 0 has agent 0 at both
                // ends, and there the small step to the right keeps the vector from being zero,
                // which has no direction to normalize.
                const Vec3 way =
                    Normalized(agents[shots / 7 % agents.size()]->GetNode().Position() + Axis::Right / 8.0f - from);
                benchmark::DoNotOptimize(CastRay(from + Axis::Up * 1.4f + way, way, 200));
            }
            engine.RunFrame(1.0f / FramesPerSecond);
        }
    }
}
BENCHMARK(CrowdSecond)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace Dunvark
