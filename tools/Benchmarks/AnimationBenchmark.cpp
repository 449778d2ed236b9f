/*
 * Times a simulated second of animated rigs in front of a camera. The rigs are built before the
 * timed loop, so only the engine's frames count, and each benchmark argument sets how far from the
 * camera an animator still runs at full rate.
 */
#include <benchmark/benchmark.h>

#include "Engine/Animation/AnimationController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/World.h"

namespace Dunvark {
namespace {

constexpr int JointCount = 14;

std::string JointName(int index) { return "Joint" + std::to_string(index); }

AssetRef<AnimationController> SwingEveryJoint() {
    Value keys;
    // The keys find their joints by name, so these names and those of the body's children must
    // both come from JointName.
    for (int i = 0; i < JointCount; ++i) keys.Set(JointName(i), Value::Parse("[[0, 30], [0.4, -30]]"));
    Value controller = Value::Parse(R"({"layers": {"Base": {"states": {"run": {"length": 0.8, "loop": true}}}}})");
    controller.Find("layers")->Find("Base")->Find("states")->Find("run")->Set("keys", keys);
    return Assets().RequireInPlace<AnimationController>(controller);
}

/// A second of 100 rigs spread over 100 m. The argument is their full-rate distance.
void SecondOfAHundredAnimators(benchmark::State& state) {
    Engine engine;
    CurrentWorld().Create("Eye").Add<Camera>();
    for (int i = 0; i < 100; ++i) {
        Node& body = CurrentWorld().Create("Body");
        // The rigs stand 0 to 99 m from the origin, so an argument of 30 has 31 of them at that
        // distance or nearer, and 0 only the first.
        body.SetPosition(Axis::Forward * static_cast<float>(i));
        for (int joint = 0; joint < JointCount; ++joint) body.AddChild(JointName(joint));
        const Ref<Animator> animator = body.Add<Animator>();
        animator->fullRateDistance = static_cast<float>(state.range());
        animator->SetController(SwingEveryJoint());
    }
    for ([[maybe_unused]] auto iteration : state) {
        // 60 frames of 1/60 s make one iteration a simulated second.
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame(1.0f / 60);
    }
}
BENCHMARK(SecondOfAHundredAnimators)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Dunvark
