#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Engine/Scene/World.h"
#include "Support/FirstState.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Dunvark {

/// `own`, then tests/Assets, then the game's assets.
std::vector<std::filesystem::path> TestAssetRoots(const std::filesystem::path& own);

/// A fixture with a running engine. An error in the log fails the test unless `log.TakeErrors()` took it. The state
/// that outlives an engine is at its first (see FirstState) while the engine runs, and again once it has stopped.
class EngineTest : public testing::Test {
protected:
    /// The fixture supplies the asset roots and the data folder.
    explicit EngineTest(EngineOptions options = {}) : engine(WithTestFolders(std::move(options))) {}

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(frameSeconds);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }
    /// Adds a file, named with its extension, that only this test sees.
    void WriteAsset(const std::filesystem::path& file, std::string_view text) const;
    /// This test's own folder, then tests/Assets, then the game's assets.
    std::vector<std::filesystem::path> AssetRoots() const;

    LogCapture log;  // first, so that it also hears the engine start and shut down

private:
    /// Around the engine, so that what was left before this test is gone before it starts, and what it leaves before
    /// the next.
    struct FirstStateAround {
        FirstStateAround() { FirstState::Restore(); }
        FirstStateAround(const FirstStateAround&) = delete;
        FirstStateAround& operator=(const FirstStateAround&) = delete;
        ~FirstStateAround() { FirstState::Restore(); }
    } firstState_;

protected:
    float frameSeconds = 1.0f / 60;
    TempDir assetDir;
    TempDir dataDir;
    Engine engine;
    World& world = CurrentWorld();

private:
    EngineOptions WithTestFolders(EngineOptions options) const;
};

}  // namespace Dunvark
