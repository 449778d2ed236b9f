/*
 * Adds up the children's wanted extents along the line and takes the largest one across it, then
 * places the children by the same figures. Room left along the line is shared out by `grow`.
 */
#include "Engine/Widgets/LineLayout.h"

#include "Engine/Core/Fields.h"

namespace Dunvark {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

void LineLayout::DeclareFields(Fields& fields) {
    Layout::DeclareFields(fields);
    FIELD(spacing);
    FIELD(stretchChildren);
}

float LineLayout::Measure(int axis) const {
    float extent = 0;
    float gap = 0;
    ForEachChild([&](const Rect& child) {
        extent = axis == lineAxis_ ? extent + gap + Wanted(child, axis) : std::max(extent, Wanted(child, axis));
        // Set after the first child, so that gaps fall only between children.
        gap = spacing;
    });
    return extent;
}

void LineLayout::PlaceChildren(int axis, float room) const {
    if (axis == lineAxis_) return PlaceAlong(room);
    ForEachChild([&](const Rect& child) {
        const float extent = stretchChildren ? room : Wanted(child, axis);
        Place(child, axis, AlignedOffset(axis, room - extent), extent);
    });
}

void LineLayout::PlaceAlong(float room) const {
    float shares = 0;
    ForEachChild([&](const Rect& child) { shares += child.grow; });
    const float spare = room - Measure(lineAxis_);
    // With 60 to spare, shares of 1 and 2 gain 20 and 40. A negative spare shrinks nobody: the
    // children overflow.
    const float perShare = shares > 0 ? std::max(spare, 0.0f) / shares : 0;
    // Once shares have taken the spare, nothing is left to align.
    float offset = AlignedOffset(lineAxis_, spare - perShare * shares);
    ForEachChild([&](const Rect& child) {
        const float extent = Wanted(child, lineAxis_) + perShare * child.grow;
        Place(child, lineAxis_, offset, extent);
        offset += extent + spacing;
    });
}

}  // namespace Dunvark
