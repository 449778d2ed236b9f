/*
 * Draws the subjects named on the command line into one PNG file. main fills two option structs,
 * one for the views and one for the engine, and Render gives each subject a Stage of its own in
 * the same engine. The pictures of all stages are gathered first and laid out on a single sheet at
 * the end.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "Engine/Assets/AssetRoots.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Png.h"
#include "Engine/Rendering/Graphics.h"
#include "Pictures.h"
#include "Stage.h"

namespace Dunvark {
namespace {

void DeclareOptions(CLI::App& app, ViewOptions& view, EngineOptions& engine) {
    app.add_option("subjects", view.subjects, "Templates, models or Scenes/X, without extensions")->required();
    app.add_option("-o,--out", view.out, "The PNG file (default: view.png)");
    // Writes straight into the engine's options, which must therefore outlive the parsing. The
    // ValidationError is reported by CLI11_PARSE like other bad arguments.
    const auto setSize = [&engine](const std::string& size) {
        if (!engine.display.ParseSize(size)) throw CLI::ValidationError("--size", "give a size such as 1280x720");
    };
    app.add_option_function<std::string>("--size", setSize, "Of each picture (default: 640x480)")->type_name("WxH");
    // One value for each flag; otherwise the option, being a list, would swallow the subjects that
    // follow it.
    app.add_option("--assets", engine.assetRoots, "A folder searched before the game's")->allow_extra_args(false);
    app.add_option("--angle", view.angles, "yaw,pitch: 0,0 is from the front and 90,0 from the right; may be repeated")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--eye", view.eye, "x,y,z of the camera, in place of the angles")->delimiter(',');
    app.add_option("--target", view.target, "x,y,z to look at (default: the subject's middle)")->delimiter(',');
    app.add_option("--fov", view.fieldOfView, "Vertical field of view")->check(CLI::Range(1, 170));
    app.add_option("--paint", view.paint, "The paint colour");
    app.add_option("--seconds", view.seconds, "Run this long first")->check(CLI::NonNegativeNumber);
    app.add_option("--quality", view.quality, "0 to 2 (default: 2)")->check(CLI::Range(0, 2));
    // Negative numbers are refused here, so -1 can only be the default that means no fixed level.
    app.add_option("--level", view.level, "Show this level of detail")->check(CLI::NonNegativeNumber);
    app.add_option("--columns", view.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_flag("--transparent", view.transparent, "Leave out the ground and the sky");
}

void Render(const ViewOptions& options, EngineOptions engineOptions) {
    constexpr int UsualColumns = 3;
    // Added last, behind the folders from --assets, so that those are searched first.
    engineOptions.assetRoots.push_back(DefaultAssetRoot());
    // Keeps the subjects' components away from the player's saves.
    engineOptions.dataDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "view-data";
    Engine engine(std::move(engineOptions));
    Graphics().SetQuality(options.quality);

    std::vector<Bitmap> pictures;
    for (const std::string& subject : options.subjects) {
        // Lives for one turn of the loop, as the next Stage clears the world. The pictures are
        // moved out before that.
        Stage stage(engine, subject, options);
        fmt::print("{}\n", stage.Describe());
        for (Bitmap& picture : stage.TakePictures()) pictures.push_back(std::move(picture));
        fmt::print("  last picture: {} draws, {} triangles\n", Graphics().Stats().draws, Graphics().Stats().triangles);
    }
    const int angles = static_cast<int>(options.angles.size());
    // Several angles get a column each, so without --eye two subjects at four angles fill two rows
    // of four. Otherwise three columns match the three default angles.
    const int columns = options.columns > 0 ? options.columns : angles > 1 ? angles : UsualColumns;
    // Reached only when no subject has thrown, so a failed run does not write a sheet with some of
    // them missing.
    SavePng(ContactSheet(pictures, columns), options.out);
}

}  // namespace
}  // namespace Dunvark

int main(int argc, char** argv) try {
    Dunvark::ViewOptions view;
    Dunvark::EngineOptions engine{.display = {.width = 640, .height = 480}};
    CLI::App app("Draws Dunvark's templates, models and scenes into a PNG file.", "dunvark-view");
    Dunvark::DeclareOptions(app, view, engine);
    CLI11_PARSE(app, argc, argv);

    Dunvark::Render(view, std::move(engine));
    // Errors that were logged but not thrown also fail the run, even though the picture has been
    // written.
    return Dunvark::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    Dunvark::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
