#pragma once

#include <string_view>
#include <vector>

#include "Engine/Animation/Private/NamedValues.h"
#include "Engine/Animation/Private/PoseMixer.h"

namespace Dunvark {

/// The messages of the events that were passed, in order.
using EventQueue = std::vector<std::string_view>;

/// One playing of a state. Times are normalised, so the clips of a blend keep in step.
class StatePlayer {
public:
    using State = AnimationController::State;

    /// The state must outlive this.
    StatePlayer(const State& state, double time) : state_(&state), time_(time) {}

    const State& GetState() const { return *state_; }
    double Time() const { return time_; }
    bool Loops() const { return !state_->motions.empty() && state_->motions.front().clip->loop; }
    /// How long one pass takes. A state without a clip counts as a clip of one second.
    float Seconds(const NamedValues& parameters) const;

    void Skip(float seconds, const NamedValues& parameters) { time_ += seconds / Seconds(parameters); }
    void PlayTo(double time, const NamedValues& parameters, EventQueue& events);
    void Sample(const NamedValues& parameters, float weight, PoseMixer& mixer) const;

private:
    /// Two neighbouring motions, and the upper one's share.
    struct Blend {
        size_t lower;
        size_t upper;
        float share;
    };

    Blend BlendAt(const NamedValues& parameters) const;

    const State* state_;
    double time_;
    // A pass takes all its events from the clip that was strongest as it began, so a moving blend repeats none.
    double eventPass_ = -1;
    size_t eventMotion_ = 0;
};

}  // namespace Dunvark
