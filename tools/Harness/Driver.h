#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Key.h"

namespace Dunvark {

class Engine;
class SoundRecording;

/// Plays the game as a player would, on a fixed frame step. A widget is named by the end of its path, times are
/// unscaled seconds and distances are pixels with y up. Whatever cannot be done, or is not so, throws Failure.
class Driver {
public:
    static constexpr float DefaultPatience = 60;  ///< seconds
    static constexpr int DefaultFrameRate = 60;

    /// The seed is the monkey's.
    explicit Driver(Engine& engine, uint64_t seed = 1) : engine_(engine), monkeyRandom_(~seed) {}

    void SetFrameRate(int framesPerSecond) { frameSeconds_ = 1.0f / static_cast<float>(framesPerSecond); }
    float FrameSeconds() const { return frameSeconds_; }
    /// Those that the log has had since the driver began, which in a process that plays the game more than once are
    /// this run's.
    size_t Errors() const { return Log::ErrorCount() - errorsBefore_; }
    /// From now on, every frame adds what the mixer played to `recording`; null stops that. The engine's sound must
    /// go to a loopback device.
    void RecordSound(SoundRecording* recording) { recording_ = recording; }

    // Time.
    void RunFrame();
    void Wait(float seconds);
    /// Runs frames until `expectation` stops throwing Failure.
    void Until(const std::function<void()>& expectation, float patience = DefaultPatience);
    void UntilScene(std::string_view name, float patience = DefaultPatience);
    void UntilShown(std::string_view widget, float patience = DefaultPatience);
    void LoadScene(std::string_view name);

    /// Stands the player 2 m from the nearest node of that name, facing it: along +z where there is room for that.
    void GoTo(std::string_view node);
    /// The same, for a living enemy.
    void GoToEnemy();
    /// Brings a living enemy soldier to the ground `distance` m ahead of the player, or of the vehicle he drives.
    void SummonEnemy(float distance);
    /// Turns the player's view, or the camera of the vehicle he drives, towards the nearest node of that name.
    void Face(std::string_view node);

    // Input. Every change is followed by a frame, in which the game sees it.
    void Tap(std::string_view widget) { Hold(widget, 0); }
    void Hold(std::string_view widget, float seconds);
    void Press(std::string_view widget);
    void Drag(std::string_view widget, Vec2 offset);
    void Release(std::string_view widget);
    void Slide(std::string_view widget, float value);
    void SetKey(Key keyOrButton, bool down);
    void MoveMouse(Vec2 offset);
    /// Random touches, drags, keys and mouse moves, all let go at the end.
    void RunMonkey(float seconds);

    // What is on the screen now.
    void ExpectScene(std::string_view name) const;
    void ExpectShown(std::string_view widget) const;
    void ExpectHidden(std::string_view widget) const;
    /// The whole text of the widget, or of a label that is shown inside it.
    void ExpectText(std::string_view widget, std::string_view text) const;
    /// A toast that contains the text.
    void ExpectToast(std::string_view text) const;
    void Screenshot(const std::filesystem::path& file) const;

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    int FramesIn(float seconds) const;
    Finger PutDown(Vec2 position);
    void Move(Finger& finger, Vec2 position);
    void Lift(const Finger& finger);
    Finger& FingerOn(std::string_view widget);
    void ReachForMouse();

    Engine& engine_;
    size_t errorsBefore_ = Log::ErrorCount();
    float frameSeconds_ = 1.0f / DefaultFrameRate;
    SoundRecording* recording_ = nullptr;
    Random monkeyRandom_;
    int nextFingerId_ = 0;
    std::map<std::string, Finger, std::less<>> fingers_;  ///< by the widget that each pressed
};

}  // namespace Dunvark
