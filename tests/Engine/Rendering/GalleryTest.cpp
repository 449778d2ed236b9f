/*
 * Loads the Gallery scene, lets it run, and reads single pixels of a capture at two screen sizes
 * to tell whether sky, paint, shadow, fire and the scope picture appear where the camera projects
 * them.
 */
#include "Engine/Host/Display.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/SceneLoader.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

class GalleryTest : public EngineTest {
protected:
    Rgba8 SeenAt(const Bitmap& picture, Vec3 point) const {
        // Screen y grows upward while picture rows are counted from the top, so y = 0 falls in row
        // height - 1.
        const Vec3 pixel = world.Find("Camera")->Get<Camera>()->WorldToScreen(point);
        return picture.pixels.at((picture.height - 1 - RoundToInt(pixel.y)) * picture.width + RoundToInt(pixel.x));
    }
};

// Red is judged by ratio as well as by level, because light changes the brightness: (120, 70, 70)
// passes, (120, 90, 70) does not.
bool IsRed(Rgba8 pixel) { return pixel.r > 100 && pixel.r > pixel.g * 1.5f && pixel.r > pixel.b * 1.5f; }

TEST_F(GalleryTest, ShowsSkyPaintShadowFireAndScopeAtBothShapesOfScreen) {
    Scenes().Load("Gallery");
    RunSeconds(2);
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2400, 1080)}) {
        SCOPED_TRACE(width);
        Screen().Resize(width, height);
        const Bitmap picture = Graphics().Capture();
        ASSERT_EQ(picture.width, width);

        const Rgba8 sky = picture.At(width / 3, 2);
        EXPECT_GT(sky.b, sky.r + 60);
        EXPECT_TRUE(IsRed(SeenAt(picture, world.Find("RedCar")->ToWorldPoint({0, 0.92f, 1.4f}))));
        const Rgba8 sunlitRoad = SeenAt(picture, {-0.5f, 0, -4}), roadUnderCar = SeenAt(picture, {1.5f, 0, 1.4f});
        // The shadow must take at least a fifth off the red of open road at the same height.
        EXPECT_LT(roadUnderCar.r, sunlitRoad.r * 0.8f);
        const Rgba8 fire = SeenAt(picture, world.Find("Blaze")->ToWorldPoint({0, 0.1f, 0}));
        EXPECT_GT(fire.r, 230);
        EXPECT_GT(fire.r, fire.b);
        // The sight is trained on the red car, and there is only road behind the lens.
        EXPECT_TRUE(IsRed(SeenAt(picture, world.Find("Lens")->ToWorldPoint({0.004f, -0.019f, 0}))));
    }
}

}  // namespace
}  // namespace Dunvark
