/*
 * Draws small scenes of coloured cubes, captures the picture and checks the colour at the pixel
 * where a world point should land. The fixture supplies a main camera, and AddCube places static
 * or movable cubes; PixelAt and Cost capture anew on each call, so a change to the scene shows up
 * in the next check. Other checks count draws and triangles, or compare projections without
 * drawing at all.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Display.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

bool IsRed(Rgba8 pixel) { return pixel.r > 110 && pixel.g < 60 && pixel.b < 60; }
bool IsGreen(Rgba8 pixel) { return pixel.g > 110 && pixel.r < 60 && pixel.b < 60; }
bool IsSky(Rgba8 pixel) { return pixel.b > 200 && pixel.b > pixel.r; }

class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        Screen().Resize(320, 180);
        WriteAsset("Cube.model.json", R"({"box": [1, 1, 1], "color": "#FFFFFF", "paint": 1})");
        WriteAsset("Ball.model.json", R"({"sphere": 1, "sides": 32})");
    }

    Ref<Camera> AddCamera() { return world.Create("camera").Add<Camera>(); }

    Ref<ModelRenderer> AddCube(Vec3 position, Color paint, bool isStatic = false) {
        Node& node = world.Create("cube");
        // The node stays hidden while it is filled in, so the renderer is first enabled with its
        // model, paint and isStatic already set.
        node.SetActive(false);
        node.SetPosition(position);
        const Ref<ModelRenderer> renderer = node.Add<ModelRenderer>();
        renderer->model = Assets().Require<Model>("Cube");
        renderer->paint = paint;
        renderer->isStatic = isStatic;
        node.SetActive(true);
        return renderer;
    }

    /// Draws, and gives the pixel that the main camera projects the point to.
    Rgba8 PixelAt(Vec3 point) {
        const Bitmap picture = Graphics().Capture();
        const Vec3 place = camera->WorldToScreen(point);
        // Truncation picks the pixel that holds the point, and the row is flipped because screen y
        // grows upward: y = 90 at height 180 reads row 89.
        return picture.At(static_cast<int>(place.x), picture.height - 1 - static_cast<int>(place.y));
    }

    DrawStats Cost() {
        Graphics().Capture();
        return Graphics().Stats();
    }

    // Initialized after the base class, whose world it needs, and before the constructor body
    // runs.
    Ref<Camera> camera = AddCamera();
};

TEST_F(GraphicsTest, ProjectsBothWaysAndRunsFramesWithoutGl) {
    camera->fieldOfView = 90;
    camera->GetNode().SetPose({1, 2, 3}, FromEuler({0, 90, 0}));
    const Vec3 point{11, 7, -2};
    // The camera looks along +x, so the point is 10 ahead, 5 right and 5 up. At 90 degrees the
    // view reaches 10 up and down at that depth, which is 90 pixels, so 5 is 45 pixels: 160 + 45,
    // 90 + 45.
    EXPECT_THAT(camera->WorldToScreen(point), IsNear({205, 135, 10}));
    EXPECT_THAT(camera->ViewportToWorld(camera->WorldToViewport(point)), IsNear(point));
    const Ray ray = camera->ScreenRay({205, 135});
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
    EXPECT_LT(camera->WorldToViewport({-5, 2, 3}).z, 0);
    // The camera's own position has depth 0, and projecting it must not give an infinite or
    // undefined result.
    EXPECT_TRUE(IsFinite(camera->WorldToViewport({1, 2, 3})));

    AddCube(point, Red, true);
    RunFrames(2);
    // Running frames without a capture must not bring up GL, even with a model in view.
    EXPECT_FALSE(Screen().HasGl());
}

TEST_F(GraphicsTest, DrawsWhereItProjectsAtEveryQualityScaleAndSize) {
    AddCube({2, 1, 5}, Red);
    AddCube({-2, -1, 5}, Green, true);
    for (const float scale : {1.0f, 0.5f}) {
        for (int quality = 0; quality < GraphicsSystem::QualityCount; ++quality) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", scale " << scale);
            Graphics().SetQuality(quality);
            Graphics().SetRenderScale(scale);
            EXPECT_TRUE(IsRed(PixelAt({2, 1, 5})));
            EXPECT_TRUE(IsGreen(PixelAt({-2, -1, 5})));
            // A picture flipped either way would put one of the cubes here.
            EXPECT_TRUE(IsSky(PixelAt({2, -1, 5})));
        }
        Screen().Resize(400, 300);
    }
    Screen().Resize(1, 1);
    EXPECT_EQ(Graphics().Capture().pixels.size(), 1u);
}

TEST_F(GraphicsTest, SunCastsShadowsAboveLowQuality) {
    world.Create("sky").Add<Environment>()->sunDirection = {1, -1, 0};
    AddCube({0, -3, 8}, {}, true)->GetNode().SetLocalScale({30, 0.01f, 30});
    const Ref<ModelRenderer> caster = AddCube({-2, -1, 8}, Red);
    // Sunlight goes one across for each one down, so the caster at height -1 shades the floor at
    // -3 two units further on, at x = 0, while x = 3 stays lit. The difference is an int and may
    // be negative.
    const auto darkening = [&] { return PixelAt({3, -3, 8}).r - PixelAt({0, -3, 8}).r; };
    EXPECT_GT(darkening(), 60);
    caster->castShadows = false;
    EXPECT_NEAR(darkening(), 0, 3);
    caster->castShadows = true;
    Graphics().SetQuality(0);
    EXPECT_NEAR(darkening(), 0, 3);
}

TEST_F(GraphicsTest, OverlayIsInFrontAndTheHighestBaseCameraWins) {
    AddCube({0, 0, 3}, Red);
    AddCube({0, 0, 6}, Green)->GetNode().SetLayer(5);
    camera->layers = LayerMask::Of(0);
    const Ref<Camera> overlay = AddCamera();
    overlay->overlay = true;
    overlay->layers = LayerMask::Of(5);
    EXPECT_TRUE(IsRed(PixelAt(Axis::Forward)));
    // The overlay shows nothing until a base camera stacks it. Then it covers nearer things: the
    // green cube at 6 appears over the red one at 3. The null entry must be passed over.
    camera->stack = {nullptr, overlay};
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));

    const Ref<Camera> other = AddCamera();
    other->layers = LayerMask::Of(7);
    other->order = -1;
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));
    other->order = 1;
    // No cube is on this camera's layer, so seeing sky means that it has won.
    EXPECT_TRUE(IsSky(PixelAt({0, -0.05f, 1})));
    other->draws = false;
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));
}

TEST_F(GraphicsTest, LensShowsItsCameraUprightAndUnmirrored) {
    const Ref<Camera> scope = AddCamera();
    scope->textureSize = 64;
    scope->fieldOfView = 10;
    AddCube({0.5f, 0.5f, 12}, Red);
    AddCube({0, 0, 2}, {})->camera = scope;
    // In the scope's view of 10 degrees the red cube's face spans 0 to 1 at distance 11.5, where
    // the view reaches about 1 from the middle, so it fills the upper right quarter. The next two
    // probes catch a mirrored and an upturned picture.
    EXPECT_TRUE(IsRed(PixelAt({0.25f, 0.25f, 1.5f})));
    EXPECT_TRUE(IsSky(PixelAt({-0.25f, 0.25f, 1.5f})));
    EXPECT_TRUE(IsSky(PixelAt({0.25f, -0.25f, 1.5f})));
}

TEST_F(GraphicsTest, BlendsScrollsAndShowsEditedMeshes) {
    const Ref<ModelRenderer> cube = AddCube({0, 0, 4}, Red);
    const Ref<ModelRenderer> glass = AddCube({0, 0, 2}, Green);
    glass->material = std::make_shared<Material>(Material{.blend = Blend::Additive});
    const Rgba8 mixed = PixelAt(Axis::Forward);
    EXPECT_TRUE(mixed.r > 110 && mixed.g > 110 && mixed.b < 60);
    glass->SetEnabled(false);

    WriteAsset("Halves.svg", R"(<svg width="16" height="16"><rect width="8" height="16" fill="#f00"/>
                                <rect x="8" width="8" height="16" fill="#0f0"/></svg>)");
    // Without paint, the colours read below come from the texture.
    cube->paint.reset();
    cube->material = std::make_shared<Material>(Material{.texture = Assets().Require<Sprite>("Halves")});
    for (Vertex& vertex : cube->EditMesh().vertices) vertex.uv = Vec2(0.25f);
    EXPECT_TRUE(IsRed(PixelAt(Axis::Forward)));
    // 0.25 + 1.5 = 1.75 wraps to 0.75, the green half. After the next edit 0.75 + 1.5 = 2.25 wraps
    // to 0.25, which is red.
    cube->textureOffset.x = 1.5f;
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));
    for (Vertex& vertex : cube->EditMesh().vertices) vertex.uv = Vec2(0.75f);
    EXPECT_TRUE(IsRed(PixelAt(Axis::Forward)));
}

TEST_F(GraphicsTest, MergedModelsFollowHidingMovingAndLayers) {
    Node& wall = AddCube({0, 0, 3}, Red, true)->GetNode();
    AddCube({0, 0, 6}, Green, true)->GetNode().SetLayer(5);
    EXPECT_TRUE(IsRed(PixelAt(Axis::Forward)));
    wall.SetActive(false);
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));
    wall.SetActive(true);
    EXPECT_TRUE(IsRed(PixelAt(Axis::Forward)));
    camera->layers = LayerMask::Of(5);
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));
    camera->layers = LayerMask::All();
    // A static model may still move: it must leave its old place in the merged geometry and show
    // at the new one.
    wall.SetPosition({2, 0, 3});
    EXPECT_TRUE(IsGreen(PixelAt(Axis::Forward)));
    EXPECT_TRUE(IsRed(PixelAt({2, 0, 3})));
}

TEST_F(GraphicsTest, CullsInstancesMergesAndSimplifies) {
    Graphics().SetQuality(0);
    const DrawStats empty = Cost();
    AddCube({0, 0, -5}, Red);
    AddCube({0, 0, -50}, Red, true);
    EXPECT_EQ(Cost().draws, empty.draws);

    for (int i = 0; i < 100; ++i) AddCube({1, 0, 5 + 0.05f * static_cast<float>(i)}, i % 3 ? Red : Green, i % 2);
    // Half of the cubes are static and half are not, which gives one merged and one instanced
    // draw. The two paint colours must not split either.
    EXPECT_EQ(Cost().draws, empty.draws + 2);
    const int cubes = Cost().triangles;
    EXPECT_EQ(cubes, empty.triangles + 100 * 12);

    const Ref<ModelRenderer> ball = AddCube({0, 0, 2}, Red);
    ball->model = Assets().Require<Model>("Ball");
    const int close = Cost().triangles - cubes;
    ball->GetNode().SetPosition({0, 0, 150});
    // Far away the ball must switch to a plainer level without vanishing.
    EXPECT_THAT(Cost().triangles - cubes, testing::AllOf(testing::Gt(0), testing::Lt(close / 3)));
}

}  // namespace
}  // namespace Dunvark
