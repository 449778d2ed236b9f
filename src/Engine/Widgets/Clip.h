#pragma once

#include "Engine/Widgets/Widget.h"

namespace Dunvark {

/// Keeps the drawing and the touches of a subtree inside the upright screen bounds of its rectangle.
class Clip final : public Widget {
public:
    void Affect(WidgetState& state) const override;
};

}  // namespace Dunvark
