#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Private/StatePlayer.h"

namespace Dunvark {

/// Runs one layer's state machine: the current state, and those that are still fading out behind it.
class LayerPlayer {
public:
    using Layer = AnimationController::Layer;

    /// The layer must outlive this.
    explicit LayerPlayer(const Layer& layer) : layer_(&layer), current_(layer.states.front(), 0) {}

    const Layer& GetLayer() const { return *layer_; }
    const StatePlayer& Current() const { return current_; }

    /// Back to the default state.
    void Restart() { Enter(0, 0, 0); }
    /// False when the layer has no such state.
    bool CrossFade(AnimationId state, float seconds, double startTime);
    /// Transitions are taken at their very exit time, so the frame rate changes neither times nor events.
    void Advance(float seconds, NamedValues& parameters, EventQueue& events);
    void Sample(const NamedValues& parameters, PoseMixer& mixer) const;

private:
    using Transition = AnimationController::Transition;

    struct Leaving {
        StatePlayer player;
        float share;  ///< of what the current state leaves over; the shares add up to 1
    };

    struct Exit {
        const Transition& transition;
        double time;
    };

    void Enter(size_t state, float fadeSeconds, double startTime);
    void AdvanceFade(float seconds, const NamedValues& parameters);
    float CurrentWeight() const;
    bool Allows(const Transition& transition, const NamedValues& parameters) const;
    double ExitTime(const Transition& transition) const;
    std::optional<Exit> FirstExit(double until, const NamedValues& parameters) const;

    const Layer* layer_;
    StatePlayer current_;
    std::vector<Leaving> leaving_;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
};

}  // namespace Dunvark
