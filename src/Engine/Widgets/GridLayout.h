#pragma once

#include "Engine/Widgets/Layout.h"

namespace Dunvark {

/// Gives the children equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit, which is all of them when the rectangle fits its width to its content.
    int columns = 0;

    void DeclareFields(Fields& fields) override;

private:
    float Measure(int axis) const override;
    void PlaceChildren(int axis, float room) const override;
    int CellCount() const;
    int ColumnCount() const;
};

}  // namespace Dunvark
