#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Math.h"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}  // namespace glm

namespace Dunvark {

MATCHER_P2(IsWithin, tolerance, expected, "") { return Distance(arg, expected) <= tolerance; }

/// Matches a vector that differs from `expected` by rounding error only.
inline auto IsNear(Vec3 expected) { return IsWithin(1e-3f, expected); }

}  // namespace Dunvark
