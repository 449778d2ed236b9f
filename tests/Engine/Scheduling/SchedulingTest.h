#pragma once

#include <functional>
#include <string>

#include "Support/EngineTest.h"

namespace Dunvark {

struct SchedulingActor : Component {
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    float alpha = 0;
};

/// One actor, frames of 0.1 s and a trace of what has run.
class SchedulingTest : public EngineTest {
protected:
    SchedulingTest() { frameSeconds = 0.1f; }

    std::function<void()> Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    Node& node = world.Create("Actor");
    SchedulingActor& actor = *node.Add<SchedulingActor>();
    std::string trace;
};

}  // namespace Dunvark
