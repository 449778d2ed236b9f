#pragma once

#include "Engine/Widgets/Widget.h"

namespace Dunvark {

enum class PointerAction { Down, Up, Click, BeginDrag, Drag, Enter, Exit, Wheel };
ENUM_NAMES(PointerAction, Down, Up, Click, BeginDrag, Drag, Enter, Exit, Wheel);

/// In pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< since the previous event of a drag; the wheel's notches are in y
    Vec2 pressPosition{0};
};

/// Base of the widgets that answer to fingers on their node's graphic or on those below it.
class PointerHandler : public Widget {
public:
    /// What no handler of a node wants goes on to the nodes above.
    virtual bool Wants(PointerAction action) const = 0;
    virtual void OnPointer(PointerAction action, const PointerEvent& event) = 0;

    /// Canvas units that a finger travels before its drag begins. Above zero, the drag takes the finger away from the
    /// pressed widget, which gets its Up and no Click.
    virtual float DragThreshold() const { return 0; }
};

}  // namespace Dunvark
