#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Widgets/Area.h"

namespace Dunvark {

class Node;

/// Keeps the markers that are pinned to the screen's edge apart from one another and off the HUD's controls, by
/// sliding them along the edge. Everything is in pixels.
namespace EdgeMarkerLayout {

/// Places each of `wanted` in turn, the first first: where it is when a box of `footprint` there meets neither
/// `keepClear` nor a marker placed before it, else at the nearest such place on the border of `bounds`. A marker
/// that finds no room at all stays where it was wanted.
std::vector<Vec2> Spread(std::span<const Vec2> wanted, Vec2 footprint, const Area& bounds,
                         std::span<const Area> keepClear);

/// What the player can see and touch on the screens, apart from the markers under `markerLayer`, from pop-ups and
/// toasts, and from whatever covers much of the screen (an overlay is not a control).
std::vector<Area> ControlsApartFrom(const Node& markerLayer);

}  // namespace EdgeMarkerLayout

}  // namespace Dunvark
