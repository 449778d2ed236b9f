#pragma once

#include <sstream>

#include "Harness/Driver.h"
#include "Harness/Interpreter.h"
#include "Support/EngineTest.h"

namespace Dunvark {

/// A running engine with a player's hands. No scene is loaded until the test asks for one.
class GameTest : public EngineTest {
protected:
    explicit GameTest(const EngineOptions& options = {}) : EngineTest(options), driver(engine, options.seed) {}

    /// Follows a harness script. A line that fails throws, which ends the test with its message.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        interpreter_.Run(lines, "script");
    }

    void SetFrameRate(int framesPerSecond) {
        driver.SetFrameRate(framesPerSecond);
        frameSeconds = driver.FrameSeconds();
    }

    template <class Condition>
    bool RunUntil(Condition&& isMet, float limitSeconds) {
        for (float waited = 0; !isMet() && waited < limitSeconds; waited += frameSeconds) RunFrames(1);
        return isMet();
    }

    Driver driver;
    std::ostringstream printed;  ///< by `state`

private:
    Interpreter interpreter_{driver, printed};
};

}  // namespace Dunvark
