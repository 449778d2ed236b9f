#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Engine/Scene/World.h"

namespace Dunvark {

/// A fixture with a running engine.
class EngineTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(frameSeconds);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

    float frameSeconds = 1.0f / 60;
    Engine engine;
    World& world = CurrentWorld();
};

}  // namespace Dunvark
