/*
 * Draws two scenes offscreen, one of meshes that share nothing and one of a city with many
 * repeated models, and reports the time of a frame with its draws and triangles. Each benchmark
 * starts an engine, fills the world through Place and then hands over to Measure, which adds the
 * camera, sets the quality and runs the frames.
 */
#include <benchmark/benchmark.h>

#include "BenchmarkAssets.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Random.h"
#include "Engine/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/World.h"

// Frames at 1280x720; the argument is the quality level.
namespace Dunvark {
namespace {

EngineOptions Offscreen() { return {.assetRoots = BenchmarkAssetRoots(), .display = {DisplayMode::Offscreen}}; }

AssetRef<Model> CityModel(const std::string& name) { return Assets().Require<Model>("City/" + name); }

void Place(AssetRef<Model> model, Vec3 position, float yaw, bool isStatic, Color paint = {}) {
    Node& node = CurrentWorld().Create("model");
    // Inactive until the renderer has its model, flag and paint, so that it never becomes active
    // half set up.
    node.SetActive(false);
    node.SetPose(position, FromEuler({0, yaw, 0}));
    const Ref<ModelRenderer> renderer = node.Add<ModelRenderer>();
    renderer->model = std::move(model);
    renderer->isStatic = isStatic;
    renderer->paint = paint;
    node.SetActive(true);
}

// Call it last, when the scene is complete: the camera and the quality level are set here, just
// before the first frame.
void Measure(benchmark::State& state, Engine& engine, Vec3 eye, Vec3 target) {
    Node& camera = CurrentWorld().Create("camera");
    camera.Add<Camera>();
    camera.SetPosition(eye);
    camera.LookAt(target);
    Graphics().SetQuality(static_cast<int>(state.range(0)));
    // One frame outside the timing, so that work done only for the first frame stays out of the
    // figures.
    engine.RunFrame(1.0f / 60);
    for ([[maybe_unused]] auto iteration : state) engine.RunFrame(1.0f / 60);
    // Read after the loop, so these are the counts of the last frame and not a sum.
    state.counters["draws"] = Graphics().Stats().draws;
    state.counters["triangles"] = Graphics().Stats().triangles;
}

/// 300 meshes of about 500 triangles, all in view, that can be neither merged, instanced nor made plainer.
void DrawSeparateMeshes(benchmark::State& state) {
    Engine engine(Offscreen());
    Mesh mesh;
    // Appends whole trees until there are at least 1,410 indices, so the mesh may end up somewhat
    // above 470 triangles.
    while (mesh.indices.size() < 470 * 3) {
        Mat4 beside(1);
        // Column 3 of a glm matrix is the translation. Each tree moves aside by the indices so
        // far: after 600 of them the next one stands at x = 0.6.
        beside[3].x = static_cast<float>(mesh.indices.size()) / 1000;
        mesh.Append(CityModel("Tree")->FullMesh(), beside);
    }
    mesh.RecalculateBounds();
    Place(CityModel("Ground"), Vec3(0), 0, true);
    for (int i = 0; i < 300; ++i) {
        // A model of its own for each mesh, since a shared one could be instanced.
        auto model = std::make_shared<Model>();
        model->levels.push_back({mesh});
        // 15 rows of 20, from x = -38 to 38 and from z = 0 to 56.
        Place(model, Vec3(i % 20 * 4 - 38, 0, i / 20 * 4), 0, false);
    }
    Measure(state, engine, {0, 25, -40}, {0, 0, 20});
}
BENCHMARK(DrawSeparateMeshes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlaceBlock(Vec3 center, Color paint) {
    Place(CityModel("House"), center, 0, true, paint);
    for (const float yaw : {0, 90, 180, 270}) {
        const Quat side = FromEuler({0, yaw, 0});
        for (int i = 0; i < 16; ++i) {
            // A grid of 4 by 4 windows, from (-4.8, 2.6) to (4.8, 12.2) on the wall at z = -7,
            // which `side` then turns to each of the four walls. With the house and four trees a
            // block has 69 models, so 144 blocks have 9,936.
            const Vec3 onWall = Vec3(i % 4, i / 4, 0) * 3.2f + Vec3(-4.8f, 2.6f, -7);
            Place(CityModel("Window"), center + side * onWall, yaw, true);
        }
        Place(CityModel("Tree"), center + side * Vec3(8.7f, 0, 8.7f), yaw, true);
    }
}

/// A 350 m city of 10,000 static models, seen from its edge, with 100 figures of 15 pieces down the street.
void DrawCity(benchmark::State& state) {
    Engine engine(Offscreen());
    Place(CityModel("Ground"), Vec3(0), 0, true);
    for (int i = 0; i < 144; ++i) {
        const Color paint = Lerp(Color{0.93f, 0.86f, 0.72f}, Color{0.78f, 0.45f, 0.36f}, Rng().Range(0.0f, 1.0f));
        PlaceBlock((Vec3(i % 12, 0, i / 12) - Vec3(5.5f, 0, 5.5f)) * 29.0f, paint);
    }
    for (int piece = 0; piece < 15; ++piece) {
        // One copy for each piece, shared by all 100 figures: 15 distinct models, each placed 100
        // times.
        const auto model = std::make_shared<Model>(*CityModel("Limb"));
        const Vec3 offset = Vec3(piece % 3, piece / 3, 0) * Vec3(0.18f, 0.36f, 0) + Axis::Up * 0.18f;
        for (int figure = 0; figure < 100; ++figure) {
            Place(model, Vec3(figure * 7 % 9 - 4, 0, figure * 2 - 160) + offset, 0, false, {0.25f, 0.45f, 0.85f});
        }
    }
    Measure(state, engine, {0, 1.7f, -168}, {30, 8, 0});
}
BENCHMARK(DrawCity)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Dunvark
