#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"

namespace Dunvark {

/// Reads a solid's "repeat": one transform for each copy, in the parent's space. Throws DataError.
std::vector<Mat4> ReadSolidRepeat(const Value& repeat);

Mat4 Placement(Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));

}  // namespace Dunvark
