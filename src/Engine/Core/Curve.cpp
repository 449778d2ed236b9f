/*
 * Samples a cubic curve through keys. The constructor sorts them and fills in missing slopes, and
 * Evaluate relies on both.
 */
#include "Engine/Core/Curve.h"

#include <algorithm>

namespace Dunvark {
namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Keys with equal times keep their given order, which makes a jump from the first's value to
    // the last's.
    std::ranges::stable_sort(keys_, {}, &CurveKey::time);
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (!keys_[i].inTangent) keys_[i].inTangent = SmoothTangent(i);
        if (!keys_[i].outTangent) keys_[i].outTangent = SmoothTangent(i);
    }
}

float Curve::SmoothTangent(size_t index) const {
    if (keys_.size() < 2) return 0;
    if (index == 0) return Slope(keys_[0], keys_[1]);
    const float before = Slope(keys_[index - 1], keys_[index]);
    if (index + 1 == keys_.size()) return before;
    const float after = Slope(keys_[index], keys_[index + 1]);
    // The harmonic mean, level at a peak, keeps each stretch between the values of its two keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // This finds the first key later than the time, so the span below is above zero even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const CurveKey& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    // This is zero at both ends, so the curve meets its keys exactly.
    const float bend = t * rest * (*from.outTangent * rest - *next->inTangent * t);
    return from.value + (next->value - from.value) * blend + span * bend;
}

}  // namespace Dunvark
