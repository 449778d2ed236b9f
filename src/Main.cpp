/*
 * Turns the command line into engine options and a store channel, then runs frames until a signal
 * or a quit request ends the loop. The options start from defaults in main, and the parser writes
 * straight into those same objects before Play takes them over. An exception that reaches main
 * becomes one line on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Engine.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Display.h"
#include "Engine/Host/FramePacer.h"
#include "Game/StartGame.h"

namespace Dunvark {
namespace {

constexpr int MinimisedFrameRate = 30;

volatile std::sig_atomic_t interrupted = 0;

/// Runs in real time until the process is asked to end, then shuts down in order.
void Play(EngineOptions options, SdkChannel channel) {
    // The handler just sets a flag, as little else is allowed inside one. It is installed before
    // the engine is built, so a signal during start-up ends the loop before its first frame.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    Engine engine(std::move(options));
    StartGame(channel);
    FramePacer pacer;
    while (!interrupted && !App().IsQuitRequested()) {
        engine.RunFrame(pacer.WaitForNextFrame(Screen().IsDrawing() ? Time().FrameRateCap() : MinimisedFrameRate));
    }
}

void DeclareOptions(CLI::App& app, EngineOptions& options, SdkChannel& channel) {
    app.set_version_flag("--version", fmt::format("Dunvark {}", Application::Version()));
    app.add_option("--data-dir", options.dataDir, "Folder for saves and logs (default: $XDG_DATA_HOME/dunvark)")
        ->type_name("DIR");
    // Runs while the arguments are parsed and writes through a reference, so the options must
    // outlive the parse.
    const auto setSize = [&options](const std::string& size) {
        if (!options.display.ParseSize(size)) throw CLI::ValidationError("--size", "give a size such as 1280x720");
    };
    app.add_option_function<std::string>("--size", setSize, "Size of the window (default: 1280x720)")->type_name("WxH");
    const auto setChannel = [&channel](const std::string& name) {
        const std::optional<SdkChannel> named = ParseChannel(name);
        if (!named) throw CLI::ValidationError("--channel", "give none, main or second");
        channel = *named;
    };
    app.add_option_function<std::string>("--channel", setChannel, "Store to sign in with (default: none)")
        ->type_name("none|main|second");
    app.add_flag("--fullscreen", options.display.fullscreen, "Fill the screen");
    app.add_flag("--editor", options.editor, "Turn on the developers' test keys and shortcuts");
}

}  // namespace
}  // namespace Dunvark

int main(int argc, char** argv) try {
    Dunvark::EngineOptions options{.seed = std::random_device()(),
                                   .sound = Dunvark::SoundOutput::Speakers,
                                   .display = {.mode = Dunvark::DisplayMode::Window}};
    CLI::App app("Dunvark, a single-player military action game.", "dunvark");
    Dunvark::SdkChannel channel = Dunvark::SdkChannel::None;
    Dunvark::DeclareOptions(app, options, channel);
    // Returns from main by itself on a bad option, and also after --help or --version, so that the
    // engine is not started.
    CLI11_PARSE(app, argc, argv);

    Dunvark::Play(std::move(options), channel);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "dunvark: {}\n", failure.what());
    return EXIT_FAILURE;
}
