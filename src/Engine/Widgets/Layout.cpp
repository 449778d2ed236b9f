/*
 * Turns the reading order in which layouts count into the y-up space of rectangles, and writes the
 * results straight into the children's resolved state.
 */
#include "Engine/Widgets/Layout.h"

#include "Engine/Core/Fields.h"

namespace Dunvark {

void Layout::DeclareFields(Fields& fields) {
    FIELD(padding);
    FIELD(alignment);
}

float Layout::Room(int axis) const { return std::max(0.0f, GetRect().Extent(axis) - Padding(axis)); }

float Layout::AlignedOffset(int axis, float spare) const {
    const Vec2 point = AnchorArea(alignment).Center();
    // Anchors count y upwards and offsets run downwards, so y = 1 gives offset 0.
    return spare * (axis == 0 ? point.x : 1 - point.y);
}

void Layout::Place(const Rect& child, int axis, float offset, float extent) const {
    const Rect& own = GetRect();
    const float fromStart = padding[axis] + offset;
    // In a height of 200, a child 50 tall and 10 from the top has its low edge at 140.
    const float fromLowEdge = axis == 0 ? fromStart : own.Extent(axis) - fromStart - extent;
    Rect::Resolved& known = child.Known(axis);
    known.extent = extent;
    // Stored relative to this rectangle's pivot, the origin of the space its children live in.
    known.lowEdge = fromLowEdge - own.Extent(axis) * own.Pivot()[axis];
}

}  // namespace Dunvark
