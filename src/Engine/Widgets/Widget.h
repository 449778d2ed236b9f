#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Widgets/Rect.h"

namespace Dunvark {

/// What a node takes from those above it and hands down.
struct WidgetState {
    Transform2D toScreen;  ///< from the node's own space to pixels
    Area bounds;           ///< in the node's own space
    Area clip;             ///< pixels
    float opacity = 1;
    Color tint;  ///< the pressed or disabled look
    int sortOrder = 0;
    bool takesTouches = true;

    void ClipToBounds() { clip = clip.Intersection(toScreen.Apply(bounds)); }
};

/// Base of the components that live on a canvas. A node without a Rect is given one that fills its parent.
class Widget : public EngineComponent {
public:
    void OnCreate() override { GetRect(); }

    Rect& GetRect() const { return Rect::Of(GetNode()); }

    /// Changes the state of this node and those below it.
    virtual void Affect(WidgetState&) const {}
};

}  // namespace Dunvark
