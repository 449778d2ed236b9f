#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Dunvark {

class Node;

/// Where the tip of a limb should be, in world space. Weights are clamped to 0..1.
struct LimbGoal {
    Vec3 position{0};
    Quat rotation = NoRotation;
    float positionWeight = 1;
    float rotationWeight = 1;
    std::optional<Vec3> hint;  ///< the middle joint bends towards this point
    float hintWeight = 1;
};

/// The angle opposite side `a` of a triangle, in radians; pi when `b` and `c` cannot span it.
float TriangleAngle(float a, float b, float c);

/// Turns three joints so that the tip meets the goal, or points at it from as near as it can reach.
void SolveTwoBones(Node& root, Node& middle, Node& tip, const LimbGoal& goal);

}  // namespace Dunvark
