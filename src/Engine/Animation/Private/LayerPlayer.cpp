/*
 * Plays one layer as a current state plus the states that a fade is still leaving. Advance plays
 * up to the first transition due within the frame, enters its target and repeats with the time
 * left over. Enter moves the current state among the leaving ones, and Sample mixes them all by
 * their shares.
 */
#include "Engine/Animation/Private/LayerPlayer.h"

namespace Dunvark {
namespace {

using Condition = AnimationController::Condition;

/// Ends a ring of transitions whose conditions all hold.
constexpr int MaxTransitionsPerFrame = 8;
constexpr float InvisibleShare = 0.001f;

bool IsTrigger(const Condition& condition) { return condition.test == Condition::Test::Trigger; }

bool Holds(const Condition& condition, const NamedValues& parameters) {
    const float value = parameters.Get(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Clear: return value == 0;
        case Condition::Test::Above: return value > condition.limit;
        case Condition::Test::Below: return value < condition.limit;
        // Set and Trigger test alike; they differ only in that Advance resets a trigger after use.
        default: return value != 0;
    }
}

}  // namespace

bool LayerPlayer::CrossFade(AnimationId state, float seconds, double startTime) {
    const int index = IndexOf(layer_->states, state);
    if (index >= 0) Enter(static_cast<size_t>(index), seconds, startTime);
    return index >= 0;
}

void LayerPlayer::Enter(size_t state, float fadeSeconds, double startTime) {
    if (fadeSeconds > 0) {
        const float weight = CurrentWeight();
        // The shares keep their sum when a fade is interrupted. If the current state has reached
        // 0.25, a leaving state with share 1 drops to 0.75 and the current one joins it with 0.25.
        for (Leaving& leaving : leaving_) leaving.share *= 1 - weight;
        leaving_.push_back({current_, weight});
        std::erase_if(leaving_, [](const Leaving& leaving) { return leaving.share < InvisibleShare; });
    } else {
        leaving_.clear();
    }
    current_ = StatePlayer(layer_->states[state], startTime);
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
}

// The division is reached only while a state is leaving. Enter keeps one only for a fade above 0
// s.
float LayerPlayer::CurrentWeight() const { return leaving_.empty() ? 1 : fadeElapsed_ / fadeSeconds_; }

void LayerPlayer::AdvanceFade(float seconds, const NamedValues& parameters) {
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeSeconds_) leaving_.clear();
    // Leaving states move on without an event queue, so they send no more events.
    for (Leaving& leaving : leaving_) leaving.player.Skip(seconds, parameters);
}

bool LayerPlayer::Allows(const Transition& transition, const NamedValues& parameters) const {
    // The subtraction gives an index because the current state is an element of the layer's own
    // vector, not a copy.
    const auto state = static_cast<size_t>(&current_.GetState() - layer_->states.data());
    // From any state, only a trigger restarts the target: a lasting condition would hold it at its first frame.
    const bool leadsFromHere = transition.from.empty()
                                   ? transition.to != state || std::ranges::any_of(transition.conditions, IsTrigger)
                                   : std::ranges::count(transition.from, state) > 0;
    return leadsFromHere && std::ranges::all_of(transition.conditions, [&](const Condition& condition) {
               return Holds(condition, parameters);
           });
}

double LayerPlayer::ExitTime(const Transition& transition) const {
    const double now = current_.Time();
    if (!transition.exitTime) return now;
    const double exit = *transition.exitTime;
    // In a looping state an exit up to 1 comes round in every pass: for exit 0.8, time 2.3 gives
    // 2.8 and time 2.9 gives 3.8. Otherwise an exit that has already passed is due now.
    if (!current_.Loops() || exit > 1) return std::max(now, exit);
    const double inThisPass = std::floor(now) + exit;
    return inThisPass < now ? inThisPass + 1 : inThisPass;
}

std::optional<LayerPlayer::Exit> LayerPlayer::FirstExit(double until, const NamedValues& parameters) const {
    std::optional<Exit> first;
    for (const Transition& transition : layer_->transitions) {
        if (!Allows(transition, parameters)) continue;
        const double time = ExitTime(transition);
        // A later transition has to be strictly earlier in time to win, so a tie goes to the one
        // listed first.
        if (first ? time < first->time : time <= until) first.emplace(Exit{transition, time});
    }
    return first;
}

void LayerPlayer::Advance(float seconds, NamedValues& parameters, EventQueue& events) {
    for (int taken = 0;; ++taken) {
        const double passSeconds = current_.Seconds(parameters);
        const double until = current_.Time() + seconds / passSeconds;
        const auto exit = taken < MaxTransitionsPerFrame ? FirstExit(until, parameters) : std::nullopt;
        // Take a frame of 0.1 s, a pass of 2 s and a time of 0.99: the frame would reach 1.04. An
        // exit at 1 uses 0.02 s, and the next state gets the other 0.08 s.
        const float spent = exit ? static_cast<float>((exit->time - current_.Time()) * passSeconds) : seconds;
        current_.PlayTo(exit ? exit->time : until, parameters, events);
        AdvanceFade(spent, parameters);
        if (!exit) return;

        for (const Condition& condition : exit->transition.conditions) {
            // The parameters are shared by all layers, so a trigger used here is already 0 for the
            // layers that advance after this one.
            if (IsTrigger(condition)) parameters.Set(condition.parameter, 0);
        }
        Enter(exit->transition.to, exit->transition.fade, 0);
        seconds = std::max(seconds - spent, 0.0f);
    }
}

void LayerPlayer::Sample(const NamedValues& parameters, PoseMixer& mixer) const {
    const float weight = CurrentWeight();
    for (const Leaving& leaving : leaving_) leaving.player.Sample(parameters, leaving.share * (1 - weight), mixer);
    current_.Sample(parameters, weight, mixer);
}

}  // namespace Dunvark
