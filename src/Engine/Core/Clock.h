#pragma once

#include <cstdint>

namespace Dunvark {

/// Game time, in seconds. It reads no real clock: whoever runs the frames says how long each one was.
class Clock {
public:
    static constexpr float FixedDelta = 0.02f;  ///< length of a physics step
    static constexpr float MaxDelta = 0.1f;     ///< a longer frame counts as this long

    /// Scaled length of this frame; FixedDelta inside a physics step.
    float Delta() const { return inPhysicsStep_ ? FixedDelta : delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    /// Delta averaged over the last few frames.
    float SmoothDelta() const { return smoothDelta_; }
    /// Scaled time since the engine started; inside a physics step, the time of that step.
    double Now() const { return inPhysicsStep_ ? fixedNow_ : now_; }
    double UnscaledNow() const { return unscaledNow_; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    float StepFraction() const;
    bool InPhysicsStep() const { return inPhysicsStep_; }
    uint64_t FrameCount() const { return frameCount_; }

    float Scale() const { return scale_; }
    /// Takes effect with the next frame.
    void SetScale(float scale);

    /// Frames a second that a real-time loop should not exceed; 0 for no cap.
    int FrameRateCap() const { return frameRateCap_; }
    void SetFrameRateCap(int framesPerSecond) { frameRateCap_ = framesPerSecond; }

    void BeginFrame(float realSeconds);
    /// Enters the next physics step that this frame owes; false, and out of any step, when there is none.
    bool NextPhysicsStep();

private:
    double now_ = 0;
    double unscaledNow_ = 0;
    double fixedNow_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float smoothDelta_ = 0;
    float scale_ = 1;
    uint64_t frameCount_ = 0;
    int frameRateCap_ = 60;
    bool inPhysicsStep_ = false;
};

/// The running engine's clock.
Clock& Time();

}  // namespace Dunvark
