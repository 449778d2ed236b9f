#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Widgets/Graphic.h"

namespace Dunvark {

class Canvas;

/// A graphic as it lies on the screen. Its opacity may be zero: it still takes touches.
struct PlacedGraphic : WidgetState {
    Graphic* graphic = nullptr;
    size_t treeOrder = 0;

    /// The graphic's colour with the tint and the opacity applied.
    Color FinalColor() const { return graphic->color * tint * Color{1, 1, 1, opacity}; }
};

/// Knows what lies where on the screen. It works only when it is asked.
class WidgetSystem {
public:
    /// The graphics that can be seen or touched, in draw order. Valid until the next call of any function here.
    std::span<const PlacedGraphic> PlaceGraphics();

    /// The node of the topmost graphic that takes a touch at the point.
    Ref<Node> HitTest(Vec2 pixels);

    /// Active on a canvas, with opacity and scale above zero.
    bool IsShown(const Node& node) const;
    /// The shown node whose path ends in `path`, a name or names joined by '/'; of several, the one drawn last.
    Ref<Node> FindShown(std::string_view path);
    /// A point, its middle if possible, at which a touch reaches the node; none when it is covered, gated or off
    /// screen.
    std::optional<Vec2> TouchPoint(Node& node);

    // For many questions after one PlaceGraphics, with nothing changed in between.
    std::optional<Vec2> TouchPointAsPlaced(const Node& node) const;
    /// The node whose path ends in `path` and that a touch can reach; of several, the one drawn last.
    Ref<Node> FindTouchableAsPlaced(std::string_view path) const;

private:
    friend class Canvas;

    /// Calls `visit(node, state)` in tree order for the nodes that can be seen or touched.
    template <class Visit>
    void Walk(Visit&& visit) const;
    /// Among the graphics as last placed.
    Ref<Node> TopmostAt(Vec2 pixels) const;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<PlacedGraphic> placed_;
};

/// The running engine's widgets.
WidgetSystem& Widgets();

}  // namespace Dunvark
