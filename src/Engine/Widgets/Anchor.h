#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Widgets/Area.h"

namespace Dunvark {

/// A place in a parent rectangle: one of nine points, a band along an edge or through the middle, or all of it.
// clang-format off
enum class Anchor {
    BottomLeft, Bottom, BottomRight, StretchBottom,
    Left, Center, Right, StretchWidth,
    TopLeft, Top, TopRight, StretchTop,
    StretchLeft, StretchHeight, StretchRight, Stretch,
};
// clang-format on
ENUM_NAMES(Anchor, BottomLeft, Bottom, BottomRight, StretchBottom, Left, Center, Right, StretchWidth, TopLeft, Top,
           TopRight, StretchTop, StretchLeft, StretchHeight, StretchRight, Stretch);

/// What the anchor covers, in fractions of the parent. The enum is a table: its column gives x and its row y.
inline Area AnchorArea(Anchor anchor) {
    constexpr float Low[] = {0, 0.5f, 1, 0};
    constexpr float High[] = {0, 0.5f, 1, 1};
    const size_t column = static_cast<size_t>(anchor) % std::size(Low);
    const size_t row = static_cast<size_t>(anchor) / std::size(Low);
    return {{Low[column], Low[row]}, {High[column], High[row]}};
}

}  // namespace Dunvark
