/*
 * Advances one state's normalised time, in which the whole part counts passes and the fraction is
 * the phase within a pass. PlayTo queues the events between the old time and the new, and Sample
 * hands the mixer the two motions around the blend value at one common phase.
 */
#include "Engine/Animation/Private/StatePlayer.h"

#include <utility>

namespace Dunvark {

// Callers rule out an empty motion list first. With thresholds 0, 2 and 6 and a value of 3, the
// search stops at upper 2, which gives motions 1 and 2 and a share of 0.25.
StatePlayer::Blend StatePlayer::BlendAt(const NamedValues& parameters) const {
    const auto& motions = state_->motions;
    if (motions.size() == 1) return {0, 0, 0};
    const float value = parameters.Get(*state_->blend);
    size_t upper = 1;
    while (upper + 1 < motions.size() && motions[upper].threshold < value) ++upper;
    return {upper - 1, upper, InverseLerp(motions[upper - 1].threshold, motions[upper].threshold, value)};
}

float StatePlayer::Seconds(const NamedValues& parameters) const {
    const auto& motions = state_->motions;
    if (motions.empty()) return 1 / state_->speed;
    const auto [lower, upper, share] = BlendAt(parameters);
    return Lerp(motions[lower].clip->length, motions[upper].clip->length, share) / state_->speed;
}

void StatePlayer::PlayTo(double time, const NamedValues& parameters, EventQueue& events) {
    const double from = std::exchange(time_, time);
    if (state_->motions.empty() || time <= from) return;
    const double end = Loops() ? time : std::min(time, 1.0);
    for (double pass = std::floor(from); pass < end; ++pass) {
        if (std::exchange(eventPass_, pass) != pass) {
            const Blend blend = BlendAt(parameters);
            eventMotion_ = blend.share < 0.5f ? blend.lower : blend.upper;
        }
        for (const auto& [phase, message] : state_->motions[eventMotion_].clip->events) {
            const double at = pass + phase;
            // An event exactly at `time` waits for the next call, which starts there. One at phase
            // 1 is taken as its pass ends, since the next call starts in the following pass.
            if (at >= from && (at < time || time >= pass + 1)) events.push_back(message);
        }
    }
}

void StatePlayer::Sample(const NamedValues& parameters, float weight, PoseMixer& mixer) const {
    const auto& motions = state_->motions;
    if (motions.empty()) return;
    const auto phase = static_cast<float>(Loops() ? time_ - std::floor(time_) : std::min(time_, 1.0));
    const auto [lower, upper, share] = BlendAt(parameters);
    // A single motion comes back as both lower and upper with share 0, so the second AddClip does
    // nothing.
    mixer.AddClip(motions[lower], phase * motions[lower].clip->length, weight * (1 - share));
    mixer.AddClip(motions[upper], phase * motions[upper].clip->length, weight * share);
}

}  // namespace Dunvark
