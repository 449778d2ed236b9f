#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Dunvark {

enum class PoseProperty { Position, Rotation, Scale };

/// A vector's x, y and z, or a quaternion's x, y, z and w. As a Vec4, every property blends the same way.
using PoseOffset = Vec4;

inline PoseOffset NoOffset(PoseProperty property) {
    return property == PoseProperty::Scale ? PoseOffset(1) : PoseOffset(0, 0, 0, 1);
}
inline PoseOffset ToOffset(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToRotation(PoseOffset offset) { return {offset.w, offset.x, offset.y, offset.z}; }

/// One property of one node over a clip, baked into points close enough to be joined by straight lines.
struct Track {
    std::string node;
    PoseProperty property = PoseProperty::Rotation;
    std::vector<float> times;  ///< s, rising; a time that is listed twice makes a step
    std::vector<PoseOffset> offsets;

    PoseOffset Sample(float seconds) const {
        const auto next = static_cast<size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
        if (next == 0) return offsets.front();
        if (next == times.size()) return offsets.back();
        const float share = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
        return LerpUnclamped(offsets[next - 1], offsets[next], share);
    }
};

}  // namespace Dunvark
