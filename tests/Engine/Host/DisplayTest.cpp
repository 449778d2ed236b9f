/*
 * Checks that the display creates its graphics context on request, that image files are written or
 * the failure is thrown, and that window sizes are parsed strictly.
 */
#include "Engine/Host/Device.h"
#include "Engine/Host/Display.h"
#include "Engine/Host/Png.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using DisplayTest = EngineTest;

TEST_F(DisplayTest, MakesAContextOnlyWhenAskedAndKeepsItThroughAResize) {
    RunFrames(1);
    EXPECT_EQ(ReadDeviceFacts().graphicsVersion, "Unknown");

    Screen().RequireGl();
    Screen().Resize(0, 2000);
    // A width of 0 is raised to 1.
    EXPECT_EQ(Screen().Size(), Vec2(1, 2000));
    EXPECT_THAT(ReadDeviceFacts().graphicsVersion, testing::StartsWith("OpenGL ES 3"));
}

TEST_F(DisplayTest, APngThatCannotBeWrittenIsAnError) {
    const Bitmap bitmap{2, 1, std::vector<Rgba8>(2)};
    SavePng(bitmap, dataDir.Path() / "Shots/One.png");
    EXPECT_GT(std::filesystem::file_size(dataDir.Path() / "Shots/One.png"), 0u);
    // The path is now a folder, created by the first save, so no file can be written there.
    EXPECT_THROW(SavePng(bitmap, dataDir.Path() / "Shots"), std::runtime_error);
}

TEST(DisplayOptionsTest, TakesOnlyUsableSizes) {
    DisplayOptions options;
    EXPECT_TRUE(options.ParseSize("2400x1080"));
    for (const char* size : {"", "800", "800x", "0x600", "-8x6", "8x6x4", "99999999999x6"}) {
        EXPECT_FALSE(options.ParseSize(size)) << size;
    }
    // The rejected texts must leave the size from the earlier success untouched.
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(2400, 1080));
}

}  // namespace
}  // namespace Dunvark
