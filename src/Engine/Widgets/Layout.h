#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Widget.h"

namespace Dunvark {

/// Base of the components that place their node's active children, whose own anchors and positions then go unused.
class Layout : public Widget {
public:
    Vec4 padding{0};  ///< left, top, right, bottom
    /// Where the children gather when they do not fill the rectangle.
    Anchor alignment = Anchor::TopLeft;

    void DeclareFields(Fields& fields) override;

protected:
    /// The extent that the children need along an axis (0 is x), without the padding.
    virtual float Measure(int axis) const = 0;
    /// Calls Place for every child; `room` is the extent within the padding.
    virtual void PlaceChildren(int axis, float room) const = 0;

    /// `offset` runs in reading order, from the left or the top padding.
    void Place(const Rect& child, int axis, float offset, float extent) const;
    /// The offset that aligns something which leaves `spare` of the room free.
    float AlignedOffset(int axis, float spare) const;
    float Room(int axis) const;
    static float Wanted(const Rect& child, int axis) { return child.WantedExtent(axis); }

    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (int i = 0; i < GetNode().ChildCount(); ++i) {
            const Node& child = GetNode().Child(i);
            const Ref<Rect> rect = child.IsActiveSelf() ? child.Get<Rect>() : nullptr;
            if (rect && !rect->ignoreLayout) visit(*rect);
        }
    }

private:
    friend class Rect;

    float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
    float ContentExtent(int axis) const { return Measure(axis) + Padding(axis); }
    void Arrange(int axis) const { PlaceChildren(axis, Room(axis)); }
};

}  // namespace Dunvark
