/*
 * Works out where widgets lie on the screen and which of them a touch reaches. Walk goes down from
 * the outermost canvases and derives each node's state from its parent's through Enter;
 * PlaceGraphics collects the graphics it meets into placed_, sorted in draw order. The touch
 * queries rely on that list: HitTest and TouchPoint rebuild it first, while those ending in
 * AsPlaced take it as it is. IsShown and FindShown work from the tree instead.
 */
#include "Engine/Widgets/WidgetSystem.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/PointerRouter.h"

namespace Dunvark {
namespace {

/// Fractions of a rectangle's side at which a touch is tried, from the middle outwards.
constexpr float ProbeFractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

WidgetState SurfaceState() {
    WidgetState state;
    state.toScreen = Canvas::SurfaceToScreen();
    // The origin is the middle: a surface of 1920 by 1080 runs from (-960, -540) to (960, 540).
    state.bounds = {Canvas::SurfaceSize() * -0.5f, Canvas::SurfaceSize() * 0.5f};
    state.clip = Canvas::ScreenArea();
    return state;
}

/// Turns the parent's state into the node's.
void Enter(const Node& node, WidgetState& state) {
    if (const Ref<Rect> rect = node.Get<Rect>()) {
        state.toScreen = state.toScreen * rect->ToParent();
        state.bounds = rect->LocalBounds();
    }
    // After the transform and the bounds, because Affect may read them, as ClipToBounds does. A
    // node without a Rect keeps its parent's.
    for (const auto& component : node.Components()) {
        const auto* widget = CastComponent<const Widget>(component.get());
        if (widget && widget->IsEnabled()) widget->Affect(state);
    }
}

// Climbs to the root first, then enters each node on the way back down.
WidgetState StateOf(Ref<Node> node) {
    if (!node) return SurfaceState();
    WidgetState state = StateOf(node->Parent());
    Enter(*node, state);
    return state;
}

// The state comes by value, so what one child changes does not leak into its siblings.
template <class Visit>
void WalkTree(Node& node, WidgetState state, Visit& visit) {
    if (!node.IsActive()) return;
    Enter(node, state);
    // Drops the whole subtree. A transparent node that takes touches is still visited.
    if (state.toScreen.IsCollapsed() || (state.opacity <= 0 && !state.takesTouches)) return;
    visit(node, state);
    for (int i = 0; i < node.ChildCount(); ++i) WalkTree(node.Child(i), state, visit);
}

bool IsOnCanvas(const Node* node) {
    for (; node; node = node->Parent().Get()) {
        const Ref<Canvas> canvas = node->Get<Canvas>();
        if (canvas && canvas->IsRunning()) return true;
    }
    return false;
}

bool TakesTouchAt(const PlacedGraphic& placed, Vec2 pixels) {
    if (!placed.takesTouches || !placed.graphic->takesTouches || !placed.clip.Contains(pixels)) return false;
    const Vec2 local = placed.toScreen.Undo(pixels);
    if (!placed.bounds.Contains(local)) return false;
    // Dividing by the size makes the round area an ellipse that fills the bounds. In 200 by 100, a
    // point (80, 30) from the centre becomes (0.4, 0.3), of length 0.5, and just counts.
    return !placed.graphic->roundHitArea || Length((local - placed.bounds.Center()) / placed.bounds.Size()) <= 0.5f;
}

/// A touch does not reach a pointer handler when another inside it takes the press.
bool Reaches(Ref<Node> hit, const Node& node) {
    if (!hit || !hit->IsUnder(node)) return false;
    const Ref<Node> pressed = PointerRouter::PressTarget(hit);
    if (!pressed || node.IsUnder(*pressed)) return true;
    // A node with no handler of its own, such as a plain panel, counts as reached through whatever
    // inside it takes the press.
    return !node.Get<PointerHandler>();
}

}  // namespace

template <class Visit>
void WidgetSystem::Walk(Visit&& visit) const {
    const Rect::Snapshot snapshot;
    for (const Ref<Canvas>& canvas : canvases_) {
        Node& node = canvas->GetNode();
        // A canvas below a running one is reached by the outer walk and would otherwise be visited
        // twice.
        if (!IsOnCanvas(node.Parent().Get())) WalkTree(node, StateOf(node.Parent()), visit);
    }
}

std::span<const PlacedGraphic> WidgetSystem::PlaceGraphics() {
    placed_.clear();
    Walk([&](const Node& node, const WidgetState& state) {
        for (const auto& component : node.Components()) {
            auto* graphic = CastComponent<Graphic>(component.get());
            if (graphic && graphic->IsEnabled()) placed_.push_back({state, graphic, placed_.size()});
        }
    });
    // The tree order settles ties, so of equal sort orders the later in the tree is drawn on top.
    // It also makes the result definite, for this sort is not stable.
    std::ranges::sort(placed_, {}, [](const PlacedGraphic& p) { return std::pair(p.sortOrder, p.treeOrder); });
    return placed_;
}

Ref<Node> WidgetSystem::TopmostAt(Vec2 pixels) const {
    for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
        if (TakesTouchAt(*placed, pixels)) return &placed->graphic->GetNode();
    }
    return {};
}

Ref<Node> WidgetSystem::HitTest(Vec2 pixels) {
    PlaceGraphics();
    return TopmostAt(pixels);
}

bool WidgetSystem::IsShown(const Node& node) const {
    if (!node.IsActive() || !IsOnCanvas(&node)) return false;
    const Rect::Snapshot snapshot;
    WidgetState state = StateOf(node.Parent());
    Enter(node, state);
    return state.opacity > 0 && !state.toScreen.IsCollapsed();
}

Ref<Node> WidgetSystem::FindShown(std::string_view path) {
    Ref<Node> found;
    int foundOrder = std::numeric_limits<int>::min();
    Walk([&](Node& node, const WidgetState& state) {
        // An equal sort order passes, so the later node in the tree replaces the earlier.
        if (state.opacity <= 0 || state.sortOrder < foundOrder || !node.PathEndsIn(path)) return;
        found = &node;
        foundOrder = state.sortOrder;
    });
    return found;
}

std::optional<Vec2> WidgetSystem::TouchPoint(Node& node) {
    PlaceGraphics();
    return TouchPointAsPlaced(node);
}

Ref<Node> WidgetSystem::FindTouchableAsPlaced(std::string_view path) const {
    for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
        if (!placed->takesTouches || !placed->graphic->takesTouches) continue;
        // Climbs from the graphic, so that a path naming a parent finds it through a child's
        // graphic.
        for (Ref<Node> node = &placed->graphic->GetNode(); node; node = node->Parent()) {
            if (node->PathEndsIn(path) && TouchPointAsPlaced(*node)) return node;
        }
    }
    return {};
}

std::optional<Vec2> WidgetSystem::TouchPointAsPlaced(const Node& node) const {
    for (const PlacedGraphic& placed : placed_) {
        if (!placed.graphic->GetNode().IsUnder(node)) continue;
        // An upright box in pixels, which may take in corners outside a rotated or round graphic.
        // Hence each point below is put to TopmostAt.
        const Area visible = placed.toScreen.Apply(placed.bounds).Intersection(placed.clip);
        if (visible.IsEmpty()) continue;
        for (const float y : ProbeFractions) {
            for (const float x : ProbeFractions) {
                // The middle comes first, then x varies before y, over at most 49 points. A box
                // from x = 100 to 300 is tried at 200, 170, 230, 140, 260, 110 and 290.
                const Vec2 point = visible.PointAt({x, y});
                if (Reaches(TopmostAt(point), node)) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Dunvark
