#pragma once

#include <string_view>
#include <vector>

#include "Engine/Animation/Track.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Value.h"

namespace Dunvark {

/// How a value moves from one key to the next.
enum class KeyEase { Smooth, Linear, Step };
ENUM_NAMES(KeyEase, Smooth, Linear, Step);

struct Keyframe {
    float time;  ///< s
    Vec3 value;
    KeyEase ease;
};

/// A track as a clip file writes it.
class TrackSource {
public:
    /// `label` is "Node", "Node.position" or "Node.scale". Throws DataError.
    TrackSource(std::string_view label, const Value& keys, KeyEase ease);

    float EndTime() const { return keys_.back().time; }
    Track Bake(float length, bool loop) const;

private:
    Keyframe ReadKey(const Value& value, KeyEase ease) const;
    Vec3 ReadNumbers(const Value::Array& items, size_t first, size_t end) const;

    Track blank_;
    std::vector<Keyframe> keys_;
};

}  // namespace Dunvark
