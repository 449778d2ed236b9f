#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Audio/SoundOutput.h"
#include "Engine/Host/DisplayOptions.h"

namespace Dunvark {

struct EngineOptions {
    uint64_t seed = 1;
    /// Folders searched in order for an asset; empty for the game's own, found beside the executable.
    std::vector<std::filesystem::path> assetRoots;
    /// The persistent data folder; empty for the user's default one.
    std::filesystem::path dataDir;
    SoundOutput sound = SoundOutput::None;
    DisplayOptions display;
    /// Turns on the developers' test keys and shortcuts.
    bool editor = false;
};

/// Owns all of the engine's state and runs its frames. One lives at a time; accessors such as Time() and
/// CurrentWorld() reach its services.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that stands for `realSeconds` of wall time.
    void RunFrame(float realSeconds);

    struct Services;

private:
    void RunPhysicsSteps();

    std::unique_ptr<Services> services_;
};

}  // namespace Dunvark
