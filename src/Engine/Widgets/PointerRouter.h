#pragma once

#include <vector>

#include "Engine/Widgets/PointerHandler.h"

namespace Dunvark {

struct TouchEvent;

/// Turns the frame's touches into calls of pointer handlers. A widget that is hidden under a finger gets no more drags
/// and no click, but still its Up, so that whatever it holds is let go.
class PointerRouter {
public:
    void RouteFrame();

    bool IsPressed(const Node& node) const;
    /// Whether a finger is down whose drags go, or would go, to the node.
    bool IsHeld(const Node& node) const;

    /// The node that a finger on `hit` presses.
    static Ref<Node> PressTarget(Ref<Node> hit);

private:
    /// A node for as long as it stays shown.
    struct Target {
        Target() = default;
        explicit Target(Ref<Node> target);
        Ref<Node> IfNeverHidden() const;

        Ref<Node> node;
        uint32_t hideCount = 0;
    };

    struct Pointer {
        PointerEvent event;
        Target pressed;
        Target dragged;
        Ref<Node> entered;
        bool dragging = false;
    };

    void Route(const TouchEvent& touch);
    static void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static bool TryBeginDrag(Pointer& pointer);
    static void Lift(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, Ref<Node> hit);
    static void TurnWheel();

    std::vector<Pointer> pointers_;
};

/// The running engine's router.
PointerRouter& Pointers();

}  // namespace Dunvark
