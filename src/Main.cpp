#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Engine.h"
#include "Engine/Host/FramePacer.h"

namespace Dunvark {
namespace {

volatile std::sig_atomic_t interrupted = 0;

/// Runs in real time until the process is asked to end, then shuts down in order.
void Play(EngineOptions options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    Engine engine(std::move(options));
    FramePacer pacer;
    while (!interrupted) engine.RunFrame(pacer.WaitForNextFrame(Time().FrameRateCap()));
}

}  // namespace
}  // namespace Dunvark

int main(int argc, char** argv) try {
    CLI::App app("Dunvark, a single-player military action game.", "dunvark");
    app.set_version_flag("--version", "Dunvark " DUNVARK_VERSION);
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Folder for saves and logs (default: $XDG_DATA_HOME/dunvark)")
        ->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    Dunvark::Play({.seed = std::random_device()(), .dataDir = dataDir});
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    Dunvark::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
