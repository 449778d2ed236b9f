/*
 * Reads a track's keys from JSON and bakes them into points that Track::Sample can join with
 * straight lines. The constructor settles the property from the label before it reads the keys,
 * because the meaning of a lone number depends on it. It leaves at least one key, with times that
 * strictly rise, and Bake relies on both when it reads the first key and divides by time
 * differences. Bake closes a loop, fills each stretch between keys with points and finally wraps
 * what lies past the clip's end.
 */
#include "Engine/Animation/Private/TrackSource.h"

#include "Engine/Core/Codec.h"

namespace Dunvark {
namespace {

constexpr float PointsPerSecond = 60;
constexpr int MinPointsPerCurve = 4;
constexpr int MaxPointsPerCurve = 512;
constexpr float MaxDegreesPerPoint = 15;

// The mean change per second between two keys. A step counts as flat, so a smooth curve beside it
// starts or ends at rest.
Vec3 Secant(const Keyframe& from, const Keyframe& to) {
    return from.ease == KeyEase::Step ? Vec3(0) : (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, and flat at a turning point, so that a curve never overshoots its keys.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. The test also keeps the divisor away from 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

/// The ends are at rest unless they meet in a loop.
Vec3 SlopeAt(const std::vector<Keyframe>& keys, size_t index, bool loop) {
    const size_t last = keys.size() - 1;
    if (!loop && (index == 0 || index == last)) return Vec3(0);
    // In a loop the last key stands for the first one come round again, so the first key looks
    // back to the stretch before the last key, and the last key looks ahead to the first stretch.
    const size_t before = index == 0 ? last - 1 : index - 1;
    const size_t after = index == last ? 0 : index;
    return SlopeBetween(Secant(keys[before], keys[before + 1]), Secant(keys[after], keys[after + 1]));
}

Vec3 ValueBetween(const std::vector<Keyframe>& keys, size_t index, float t, bool loop) {
    const Keyframe& from = keys[index];
    const Keyframe& to = keys[index + 1];
    if (from.ease == KeyEase::Step) return from.value;
    if (from.ease == KeyEase::Linear) return Lerp(from.value, to.value, t);
    const Vec3 bulge = SlopeAt(keys, index, loop) * (1 - t) - SlopeAt(keys, index + 1, loop) * t;
    // The first term runs from key to key and is flat at both ends. The bulge is 0 at both ends
    // and only adds the slopes there, scaled from seconds to the stretch's own 0 to 1.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bulge * (t * (1 - t) * (to.time - from.time));
}

// Half a second asks for 30 points, while 180 degrees in 0.1 s asks for 12 by angle instead of 6
// by time. Equal values need one point even when smooth, because their secant of 0 makes both end
// slopes flat.
int PointsBetween(const Keyframe& from, const Keyframe& to) {
    if (from.ease == KeyEase::Step || from.value == to.value) return 1;
    const float wanted =
        std::max((to.time - from.time) * PointsPerSecond, Distance(from.value, to.value) / MaxDegreesPerPoint);
    return std::clamp(RoundToInt(wanted), MinPointsPerCurve, MaxPointsPerCurve);
}

void AddPoint(Track& track, float time, Vec3 value) {
    track.times.push_back(time);
    track.offsets.push_back(track.property == PoseProperty::Rotation ? ToOffset(FromEuler(value)) : Vec4(value, 1));
}

/// For a loop whose first key comes after 0: what lies past the end is also its beginning.
void WrapTail(Track& track, float length) {
    // The last point at or before `length` is taken along, so that sampling at time 0 has a point
    // to start from. With a length of 2 and a first key at 0.5, the points from 2 to 2.5 are
    // copied to 0 to 0.5.
    const auto first = std::ranges::upper_bound(track.times, length) - track.times.begin() - 1;
    const std::vector<PoseOffset> offsets(track.offsets.begin() + first, track.offsets.end());
    std::vector<float> times(track.times.begin() + first, track.times.end());
    // The limit keeps rounding from putting a copied point after the old first one, which would
    // break the rising order.
    for (float& time : times) time = std::min(time - length, track.times.front());
    track.times.insert(track.times.begin(), times.begin(), times.end());
    track.offsets.insert(track.offsets.begin(), offsets.begin(), offsets.end());
}

}  // namespace

TrackSource::TrackSource(std::string_view label, const Value& keys, KeyEase ease) {
    const size_t dot = label.find('.');
    blank_.node = label.substr(0, dot);
    if (dot != std::string_view::npos) {
        const std::string_view property = label.substr(dot + 1);
        if (property != "position" && property != "scale") throw DataError("expected .position, .scale or no suffix");
        blank_.property = property == "scale" ? PoseProperty::Scale : PoseProperty::Position;
    }

    const Value::Array items = keys.IsNumber() ? Value::Array(1, keys) : keys.AsArray();
    // A list that starts with a number is one constant value at time 0. An empty list goes this
    // way too, and ReadNumbers throws for it.
    if (items.empty() || items.front().IsNumber()) {
        keys_.push_back({0, ReadNumbers(items, 0, items.size()), ease});
        return;
    }
    for (const Value& item : items) {
        const Keyframe key = ReadKey(item, ease);
        if (keys_.empty() ? key.time < 0 : key.time <= EndTime()) throw DataError("key times must rise from 0 or more");
        keys_.push_back(key);
    }
}

Keyframe TrackSource::ReadKey(const Value& value, KeyEase ease) const {
    const Value::Array& items = value.AsArray();
    size_t end = items.size();
    // A key is its time, then one or three numbers, then perhaps its own ease, which replaces the
    // track's default.
    if (end > 0 && items.back().IsString()) ease = FromValue<KeyEase>(items[--end]);
    // This comes before the time is read because it throws on an empty key, for which
    // `items.front()` would be invalid.
    const Vec3 numbers = ReadNumbers(items, 1, end);
    return {FromValue<float>(items.front()), numbers, ease};
}

Vec3 TrackSource::ReadNumbers(const Value::Array& items, size_t first, size_t end) const {
    const auto number = [&](size_t index) { return FromValue<float>(items[first + index]); };
    if (end == first + 3) return {number(0), number(1), number(2)};
    if (end != first + 1) throw DataError("a value is one number or three");
    if (blank_.property == PoseProperty::Scale) return Vec3(number(0));
    // A lone 30 becomes 30 about Axis::Right for a rotation, or 30 along Axis::Up for a position.
    return number(0) * (blank_.property == PoseProperty::Rotation ? Axis::Right : Axis::Up);
}

Track TrackSource::Bake(float length, bool loop) const {
    std::vector<Keyframe> keys = keys_;
    const Keyframe first = keys.front();
    // Keys at 0 and 1 in a loop of length 2 gain a third at 2 with the first key's value; the ease
    // of the key at 1 shapes the way back.
    if (loop && EndTime() < first.time + length) keys.push_back({first.time + length, first.value, first.ease});

    Track track = blank_;
    AddPoint(track, first.time, first.value);
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const int count = PointsBetween(keys[i], keys[i + 1]);
        for (int point = 1; point <= count; ++point) {
            const float t = static_cast<float>(point) / static_cast<float>(count);
            AddPoint(track, Lerp(keys[i].time, keys[i + 1].time, t), ValueBetween(keys, i, t, loop));
        }
        // The stretch held its old value up to the next key, so a second point at that same time
        // makes the jump.
        if (keys[i].ease == KeyEase::Step) AddPoint(track, keys[i + 1].time, keys[i + 1].value);
    }
    if (loop && first.time > 0) WrapTail(track, length);
    return track;
}

}  // namespace Dunvark
