#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Engine/Scene/World.h"
#include "Support/LogCapture.h"

namespace Dunvark {

/// A fixture with a running engine. An error in the log fails the test unless `log.TakeErrors()` took it.
class EngineTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(frameSeconds);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

    LogCapture log;  // first, so that it also hears the engine start and shut down
    float frameSeconds = 1.0f / 60;
    Engine engine;
    World& world = CurrentWorld();
};

}  // namespace Dunvark
