/*
 * Splits the room into equal cells and gives the children their places, one axis at a time. The
 * column count is settled from the width alone, so both axes agree on which row a child is in.
 */
#include "Engine/Widgets/GridLayout.h"

#include "Engine/Core/Fields.h"

namespace Dunvark {
namespace {

/// Canvas units by which a row may overflow, so that rounding drops no column.
constexpr float FitTolerance = 0.01f;

}  // namespace

REGISTER_COMPONENT(GridLayout);

void GridLayout::DeclareFields(Fields& fields) {
    Layout::DeclareFields(fields);
    FIELD(cellSize);
    FIELD(spacing);
    FIELD(columns);
}

int GridLayout::CellCount() const {
    int count = 0;
    ForEachChild([&](const Rect&) { ++count; });
    return count;
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The width comes from Measure here, so asking Room for it would recurse without end.
    if (GetRect().fitWidth) return std::max(1, CellCount());
    // The last column needs no gap after it, hence the extra spacing: a room of 320 with cells of
    // 100 and spacing 10 gives floor(330.01 / 110) = 3.
    return std::max(1, RoundToInt(std::floor((Room(0) + spacing.x + FitTolerance) / (cellSize.x + spacing.x))));
}

float GridLayout::Measure(int axis) const {
    const int cells = CellCount();
    if (cells == 0) return 0;
    // Rows round up: 7 cells in 3 columns make (7 - 1) / 3 + 1 = 3.
    const int lines = axis == 0 ? std::min(cells, ColumnCount()) : (cells - 1) / ColumnCount() + 1;
    return static_cast<float>(lines) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayout::PlaceChildren(int axis, float room) const {
    const int perRow = ColumnCount();
    const float start = AlignedOffset(axis, room - Measure(axis));
    int index = 0;
    ForEachChild([&](const Rect& child) {
        const int line = axis == 0 ? index % perRow : index / perRow;
        Place(child, axis, start + static_cast<float>(line) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    });
}

}  // namespace Dunvark
