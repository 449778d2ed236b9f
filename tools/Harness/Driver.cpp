/*
 * Advances the engine by fixed steps and builds the waiting on that. Time here is a number of
 * frames, not the clock's, so a wait runs equally many frames on a slow machine and a fast one.
 */
#include "Harness/Driver.h"

#include "Engine/Engine.h"
#include "Engine/Scene/SceneLoader.h"
#include "Harness/Failure.h"
#include "Harness/SoundRecording.h"

namespace Dunvark {

void Driver::RunFrame() {
    engine_.RunFrame(frameSeconds_);
    if (recording_) recording_->AddFrame(frameSeconds_);
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

void Driver::Until(const std::function<void()>& expectation, float patience) {
    // The expectation is tried before the first frame and after the last: 1 s at 60 frames a
    // second gives 60 frames and 61 tries. Anything thrown but a Failure ends the wait at once.
    for (int framesLeft = FramesIn(patience);; --framesLeft) {
        try {
            return expectation();
        } catch (const Failure& failure) {
            if (framesLeft <= 0) throw Failure("after {} s, {}", patience, failure.what());
        }
        RunFrame();
    }
}

void Driver::UntilScene(std::string_view name, float patience) {
    Until([&] { ExpectScene(name); }, patience);
}

void Driver::UntilShown(std::string_view widget, float patience) {
    Until([&] { ExpectShown(widget); }, patience);
}

void Driver::LoadScene(std::string_view name) {
    Scenes().Load(name);
    RunFrame();
    ExpectScene(name);
    // The scene starts in the next frame. Were a script line to come first, the start would undo what it set.
    RunFrame();
}

// Rounded, because a quotient just below a whole number would lose a frame if it were cut off.
int Driver::FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds / frameSeconds_)); }

}  // namespace Dunvark
