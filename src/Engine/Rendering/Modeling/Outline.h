#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"

namespace Dunvark {

/// A closed polygon, which may be concave and may run either way round.
using Outline = std::vector<Vec2>;

/// Positive when the outline runs from x towards y.
float SignedArea(const Outline& outline);
bool CrossesItself(const Outline& outline);
/// Moves every edge inwards, keeping the number of points.
Outline Inset(const Outline& outline, float distance);
/// Indices into the outline, wound as it is. Repeated points are skipped.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);
/// A regular polygon with a flat side at the bottom, turned by `phase` sides.
Outline Circle(int sides, float phase = 0);

}  // namespace Dunvark
