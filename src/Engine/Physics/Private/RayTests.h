#pragma once

#include <optional>

#include "Engine/Physics/Private/Collider.h"
#include "Engine/Physics/Queries.h"

namespace Dunvark {

/// Where a ray enters the collider within `distance`, which is finite; nothing when it starts inside.
std::optional<Hit> TestRay(Collider& collider, const Ray& ray, float distance);

}  // namespace Dunvark
