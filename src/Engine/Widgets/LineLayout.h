#pragma once

#include "Engine/Widgets/Layout.h"

namespace Dunvark {

/// Lines the children up at their own sizes; those with `grow` share the room that is left.
class LineLayout : public Layout {
public:
    float spacing = 0;
    /// Gives every child the whole height of a row, or the whole width of a column.
    bool stretchChildren = false;

    void DeclareFields(Fields& fields) override;

protected:
    explicit LineLayout(int lineAxis) : lineAxis_(lineAxis) {}

private:
    float Measure(int axis) const override;
    void PlaceChildren(int axis, float room) const override;
    void PlaceAlong(float room) const;

    int lineAxis_;
};

/// Left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// Top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

}  // namespace Dunvark
