#pragma once

#include "Engine/Engine.h"
#include "Harness/Driver.h"
#include "Support/TempDir.h"

namespace Dunvark {

/// What every subcommand can be told.
struct SessionOptions {
    /// Its asset roots come before the game's. Without a data folder, the session has a temporary one.
    EngineOptions engine;
    int frameRate = Driver::DefaultFrameRate;
};

/// An engine that keeps away from the player's saves, and its driver.
class Session {
public:
    explicit Session(const SessionOptions& options);

    Driver& GetDriver() { return driver_; }

private:
    EngineOptions WithFolders(EngineOptions options) const;

    TempDir scratch_;
    Engine engine_;
    Driver driver_;
};

}  // namespace Dunvark
