#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Dunvark {

inline constexpr std::string_view DefaultNavKind = "Soldier";

/// The point of that kind's mesh nearest to `point`; nothing when none lies within `radius` or there is no mesh.
std::optional<Vec3> NearestNavPoint(Vec3 point, float radius, std::string_view kind = DefaultNavKind);

/// The whole mesh, three corners to a triangle; empty when there is none.
std::vector<Vec3> NavTriangles(std::string_view kind = DefaultNavKind);

}  // namespace Dunvark
