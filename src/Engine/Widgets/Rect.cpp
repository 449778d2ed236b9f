/*
 * Resolves sizes and positions on demand, each axis by itself. An extent comes from the parent's
 * layout, which writes it into its children, or else from the content or from the anchors and
 * offsets. Results are cached under the number of the current snapshot, so the methods that read
 * extents open one first. The setters store only offsets from the anchors and fold the margins
 * into them beforehand.
 */
#include "Engine/Widgets/Rect.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Graphic.h"
#include "Engine/Widgets/Layout.h"

namespace Dunvark {
namespace {

// The first snapshot gets number 1, so entries that still hold 0 match none.
uint64_t currentSnapshot = 0;
int openSnapshots = 0;

}  // namespace

REGISTER_COMPONENT(Rect);

Rect::Snapshot::Snapshot() {
    // Only the outermost snapshot takes a new number, which makes every earlier result stale at
    // once; nested ones share its results.
    if (openSnapshots++ == 0) ++currentSnapshot;
}

Rect::Snapshot::~Snapshot() { --openSnapshots; }

void Rect::DeclareFields(Fields& fields) {
    fields("anchor", anchor_);
    fields("anchorMin", anchorMin_);
    fields("anchorMax", anchorMax_);
    fields("pivot", pivot_);
    fields("position", position_);
    fields("size", size_);
    fields("margins", margins_);
    FIELD(fitWidth);
    FIELD(fitHeight);
    FIELD(grow);
    FIELD(ignoreLayout);
}

Rect& Rect::Of(Node& node) {
    if (const Ref<Rect> present = node.Get<Rect>()) return *present;
    Rect& added = *node.Add<Rect>();
    added.SetAnchor(Anchor::Stretch);
    return added;
}

Area Rect::Anchors() const {
    const Area preset = AnchorArea(anchor_);
    return {anchorMin_.value_or(preset.min), anchorMax_.value_or(preset.max)};
}

void Rect::SetAnchors(const Area& anchors) {
    // Margins count only on stretched axes, so they must be folded in while the old anchors still
    // stand.
    BakeMargins();
    anchorMin_ = anchors.min;
    anchorMax_ = anchors.max;
}

void Rect::SetAnchor(Anchor anchor) {
    anchor_ = anchor;
    // Without these overrides the preset decides alone. Margins are kept and apply on the axes
    // that it stretches.
    anchorMin_ = anchorMax_ = pivot_ = std::nullopt;
}

Vec2 Rect::Pivot() const { return pivot_.value_or(AnchorArea(anchor_).Center()); }

Area Rect::Insets() const {
    const Vec2 stretched(glm::notEqual(Anchors().Size(), Vec2(0)));
    return {Vec2(margins_.x, margins_.w) * stretched, Vec2(margins_.z, margins_.y) * stretched};
}

void Rect::BakeMargins() {
    // Both getters read the margins, so these are cleared last; the rectangle itself stays where
    // it was.
    position_ = Position();
    size_ = SizeOffset();
    margins_ = Vec4(0);
}

Vec2 Rect::Position() const {
    const Area insets = Insets();
    // Margins of 10 on the left and 30 on the right move a centred pivot by 10 * 0.5 - 30 * 0.5 =
    // -10, while SizeOffset takes 40 off the width.
    return position_ + insets.min * (1.0f - Pivot()) - insets.max * Pivot();
}

void Rect::SetPosition(Vec2 position) {
    // Keeps the margins' effect on the size while the position is replaced.
    BakeMargins();
    position_ = position;
}

Vec2 Rect::SizeOffset() const {
    const Area insets = Insets();
    return size_ - insets.min - insets.max;
}

void Rect::SetSizeOffset(Vec2 offset) {
    BakeMargins();
    size_ = offset;
}

void Rect::SetSize(Vec2 size) {
    const Snapshot snapshot;
    // In a parent 400 wide with anchors spanning half of it, a width of 250 is stored as 250 - 200
    // = 50.
    SetSizeOffset(size - Vec2(ParentExtent(0), ParentExtent(1)) * Anchors().Size());
}

Vec2 Rect::Size() const {
    const Snapshot snapshot;
    return {Extent(0), Extent(1)};
}

Vec2 Rect::LocalPosition() const {
    const Snapshot snapshot;
    if (!ParentLayout()) return AnchorPoint() + Position();
    // Must come before the low edges are read: resolving the size runs the parent's layout, which
    // sets them.
    const Vec2 size = Size();
    return Vec2(Known(0).lowEdge.value_or(0), Known(1).lowEdge.value_or(0)) + size * Pivot();
}

void Rect::SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }

void Rect::SetScreenPosition(Vec2 pixels) {
    const Ref<Rect> parent = Parent();
    SetLocalPosition((parent ? parent->ToScreen() : Canvas::SurfaceToScreen()).Undo(pixels));
}

Area Rect::LocalBounds() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

Area Rect::ScreenBounds() const {
    const Snapshot snapshot;
    return ToScreen().Apply(LocalBounds());
}

Transform2D Rect::ToParent() const {
    const Quat rotation = GetNode().LocalRotation();
    const Vec3 scale = GetNode().LocalScale();
    return {Vec2(rotation * Axis::Right) * scale.x, Vec2(rotation * Axis::Up) * scale.y, LocalPosition()};
}

Transform2D Rect::ToScreen() const {
    const Snapshot snapshot;
    const Rect* parent = Linked().parent;
    return (parent ? parent->ToScreen() : Canvas::SurfaceToScreen()) * ToParent();
}

Ref<Rect> Rect::Parent() const {
    const Ref<Node> above = GetNode().Parent();
    return above ? above->GetInParents<Rect>() : nullptr;
}

Rect::Resolved& Rect::Known(int axis) const {
    Resolved& known = resolved_[axis];
    // Layout::Place writes through here too, so a result never mixes with those of an older
    // snapshot.
    if (known.snapshot != currentSnapshot) known = {currentSnapshot, {}, {}, {}};
    return known;
}

float Rect::Extent(int axis) const {
    Resolved& known = Known(axis);
    if (known.extent) return *known.extent;
    if (const Layout* layout = ParentLayout()) {
        // Fills `known` by way of Layout::Place, and the siblings' entries for this axis along
        // with it.
        layout->Arrange(axis);
    } else {
        const float span = Anchors().Size()[axis] * ParentExtent(axis);
        // Half of a parent 400 wide with an offset of -40 gives 160.
        known.extent = Fits(axis) ? ContentExtent(axis) : std::max(0.0f, span + SizeOffset()[axis]);
    }
    return known.extent.value_or(0);
}

float Rect::WantedExtent(int axis) const {
    Resolved& known = Known(axis);
    // A layout overrides the anchors, so their span is left out and the plain size is what the
    // rectangle asks for.
    if (!known.wanted) known.wanted = Fits(axis) ? ContentExtent(axis) : std::max(0.0f, size_[axis]);
    return *known.wanted;
}

float Rect::ContentExtent(int axis) const {
    if (const Ref<Layout> layout = GetNode().Get<Layout>()) return layout->ContentExtent(axis);
    const Ref<Graphic> graphic = GetNode().Get<Graphic>();
    // The width is asked for without a limit, as using Extent(0) there could recurse. The height
    // gets the resolved width, to which text can wrap.
    return graphic ? graphic->PreferredSize(axis == 0 ? Infinity : Extent(0))[axis] : 0;
}

float Rect::ParentExtent(int axis) const {
    const Rect* parent = Linked().parent;
    return parent ? parent->Extent(axis) : Canvas::SurfaceSize()[axis];
}

Vec2 Rect::AnchorPoint() const {
    const Rect* parent = Linked().parent;
    // Without a parent, the origin is the middle of the surface.
    const Area bounds =
        parent ? parent->LocalBounds() : Area{Canvas::SurfaceSize() * -0.5f, Canvas::SurfaceSize() * 0.5f};
    return bounds.PointAt(Anchors().PointAt(Pivot()));
}

const Rect::Links& Rect::Linked() const {
    // Outside a snapshot the links are looked up each time, since nodes may have moved or gone
    // since the last call.
    if (openSnapshots > 0 && links_.snapshot == currentSnapshot) return links_;
    const Node* above = GetNode().Parent().Get();
    // The layout must be on the node directly above, while the parent rectangle may be further up.
    // An inactive node goes by its anchors, because ForEachChild skips it and would leave it
    // without a place.
    const Layout* layout = above && !ignoreLayout && GetNode().IsActiveSelf() ? above->Get<Layout>().Get() : nullptr;
    links_ = {.snapshot = openSnapshots > 0 ? currentSnapshot : 0,
              .parent = above ? above->GetInParents<Rect>().Get() : nullptr,
              .layout = layout && layout->IsEnabled() ? layout : nullptr};
    return links_;
}

const Layout* Rect::ParentLayout() const { return Linked().layout; }

}  // namespace Dunvark
