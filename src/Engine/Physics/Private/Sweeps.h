#pragma once

#include <optional>
#include <vector>

#include "Engine/Physics/Queries.h"

// What a character motor asks. Only solid shapes that `mover` meets count, and never `mover` itself.
namespace Dunvark {

/// Upright.
struct Capsule {
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;  ///< from tip to tip
};

struct Penetration {
    Vec3 normal{0};  ///< the way out
    float depth = 0;
    Vec3 point{0};  ///< on the other shape
    Ref<Shape> shape;
};

/// The first surface that the capsule moves into; one that it touches but moves along or away from is no hit.
std::optional<Hit> SweepCapsule(const Shape& mover, const Capsule& capsule, Vec3 motion);
/// Replaces the contents of `found`.
void FindPenetrations(const Shape& mover, const Capsule& capsule, std::vector<Penetration>& found);

}  // namespace Dunvark
