#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Anchor.h"
#include "Engine/Widgets/Transform2D.h"

namespace Dunvark {

class Layout;

/// The rectangle of a widget, in canvas units with y up. Its own space has the origin at its pivot, about which the
/// node's local scale and z rotation apply; the node's position is not used. Whatever is read is up to date.
class Rect final : public EngineComponent {
public:
    /// While one lives, rectangles are resolved only once; nothing that they depend on may change meanwhile.
    class Snapshot {
    public:
        Snapshot();
        Snapshot(const Snapshot&) = delete;
        ~Snapshot();
    };

    /// Take the size of the content: the node's layout, or else its graphic.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Share of the room left over in the parent's row or column.
    float grow = 0;
    /// Keeps to its anchors although the parent has a layout.
    bool ignoreLayout = false;

    void DeclareFields(Fields& fields) override;

    /// The node's rectangle; a node without one is given one that fills its parent.
    static Rect& Of(Node& node);

    /// In fractions of the parent.
    Area Anchors() const;
    void SetAnchors(const Area& anchors);
    /// Sets the anchors and the pivot.
    void SetAnchor(Anchor anchor);
    /// In fractions of the rectangle.
    Vec2 Pivot() const;

    /// Of the pivot, from the anchors.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// Of the pivot, in pixels.
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 pixels);

    /// As resolved from the anchors, the content and the parent's layout.
    Vec2 Size() const;
    /// Content and layouts still win on the axes that they control.
    void SetSize(Vec2 size);
    /// What is added to the span between the anchors.
    Vec2 SizeOffset() const;
    void SetSizeOffset(Vec2 offset);

    /// In its own space.
    Area LocalBounds() const;
    Area ScreenBounds() const;
    Transform2D ToParent() const;
    Transform2D ToScreen() const;
    Vec2 ScreenToLocal(Vec2 pixels) const { return ToScreen().Undo(pixels); }
    Vec2 LocalToScreen(Vec2 point) const { return ToScreen().Apply(point); }

    /// The nearest one above.
    Ref<Rect> Parent() const;

private:
    friend class Layout;

    /// What is known of one axis (0 is x). Widths never depend on heights, so that wrapped text can be resolved.
    struct Resolved {
        uint64_t snapshot = 0;
        std::optional<float> wanted;
        std::optional<float> extent;
        std::optional<float> lowEdge;  ///< in the parent's space; only a layout sets it
    };

    /// What the rectangle hangs from. Looking it up walks the components of the nodes above, so a snapshot keeps it.
    struct Links {
        uint64_t snapshot = 0;
        const Rect* parent = nullptr;
        const Layout* layout = nullptr;  ///< the parent's, when it places this rectangle
    };

    Resolved& Known(int axis) const;
    const Links& Linked() const;
    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }
    float Extent(int axis) const;
    /// The extent that the rectangle asks of a layout.
    float WantedExtent(int axis) const;
    float ContentExtent(int axis) const;
    float ParentExtent(int axis) const;
    /// In the parent's space.
    Vec2 AnchorPoint() const;
    const Layout* ParentLayout() const;
    /// The margins at the bottom left (min) and top right (max); zero on an axis that is not stretched.
    Area Insets() const;
    void BakeMargins();

    Anchor anchor_ = Anchor::Center;
    std::optional<Vec2> anchorMin_;
    std::optional<Vec2> anchorMax_;
    std::optional<Vec2> pivot_;
    Vec2 position_{0};
    Vec2 size_{0};
    Vec4 margins_{0};  ///< left, top, right, bottom
    mutable Resolved resolved_[2];
    mutable Links links_;
};

}  // namespace Dunvark
