/*
 * Times the engine's frame over many small objects, where a fifth of them set a new position each
 * frame and carry their children along.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Clock.h"
#include "Engine/Engine.h"
#include "Engine/Scene/World.h"

namespace Dunvark {
namespace {

// Overrides nothing, so these 8,000 components show what the engine spends on objects that do no
// work of their own.
struct Idle : Component {};

struct Drifter : Component {
    void OnFrame() override { GetNode().SetPosition(GetNode().Position() + Axis::Forward * Time().Delta()); }
};

/// A frame of 10,000 objects, 2,000 of which move themselves and their four children.
void FrameOfTenThousandObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        Node& root = CurrentWorld().Create("drifter");
        root.Add<Drifter>();
        for (int child = 0; child < 4; ++child) root.AddChild("idle").Add<Idle>();
    }
    for ([[maybe_unused]] auto iteration : state) engine.RunFrame(1.0f / 60);
}
BENCHMARK(FrameOfTenThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Dunvark
