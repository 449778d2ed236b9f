/*
 * Follows each finger from its Down to its lift and sends pointer actions to the nearest node,
 * from the hit upwards, with a handler that wants them. The nodes for pressing and dragging are
 * chosen once, on Down, while the hovered one is looked up anew on each move. Targets remember a
 * hide count, which is how drags and clicks stop for a node that was hidden in between.
 */
#include "Engine/Widgets/PointerRouter.h"

#include <utility>

#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

using enum PointerAction;

/// By index, because a handler may add components.
template <class Visit>
void ForEachHandler(const Node& node, Visit&& visit) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        auto* handler = CastComponent<PointerHandler>(node.Components()[i].get());
        if (handler && handler->IsEnabled()) visit(*handler);
    }
}

// One enabled handler that wants one of the actions is enough to stop the climb. Ends as null when
// no node qualifies, which Send ignores.
Ref<Node> NearestWanting(Ref<Node> node, std::initializer_list<PointerAction> actions) {
    for (; node; node = node->Parent()) {
        bool wanted = false;
        ForEachHandler(*node, [&](const PointerHandler& handler) {
            for (const PointerAction action : actions) wanted |= handler.Wants(action);
        });
        if (wanted) break;
    }
    return node;
}

void Send(Ref<Node> node, PointerAction action, const PointerEvent& event) {
    if (!node) return;
    ForEachHandler(*node, [&](PointerHandler& handler) {
        if (handler.Wants(action)) handler.Guard([&] { handler.OnPointer(action, event); });
    });
}

}  // namespace

PointerRouter::Target::Target(Ref<Node> target) : node(target), hideCount(target ? target->HideCount() : 0) {}

// Comparing counts rather than visibility also rules out a node that was hidden and shown again.
Ref<Node> PointerRouter::Target::IfNeverHidden() const {
    return node && node->HideCount() == hideCount ? node : nullptr;
}

Ref<Node> PointerRouter::PressTarget(Ref<Node> hit) { return NearestWanting(hit, {Down, Up, Click}); }

bool PointerRouter::IsPressed(const Node& node) const {
    return std::ranges::any_of(pointers_, [&](const Pointer& p) { return p.pressed.IfNeverHidden().Get() == &node; });
}

bool PointerRouter::IsHeld(const Node& node) const {
    return std::ranges::any_of(pointers_, [&](const Pointer& p) { return p.dragged.IfNeverHidden().Get() == &node; });
}

void PointerRouter::RouteFrame() {
    for (const TouchEvent& touch : Input().Touches()) Route(touch);
    if (Input().Wheel() != 0 && !Input().IsMouseCaptured()) TurnWheel();
}

void PointerRouter::Route(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Down) {
        Pointer& added = pointers_.emplace_back();
        // The last position is where the press began. It stays fixed, and TryBeginDrag measures
        // the travel from it.
        added.event = {touch.id, touch.position, Vec2(0), touch.position};
        return Press(added);
    }
    const auto pointer = std::ranges::find(pointers_, touch.id, [](const Pointer& p) { return p.event.pointerId; });
    // A finger whose Down was not routed here is ignored.
    if (pointer == pointers_.end()) return;
    pointer->event.position = touch.position;
    pointer->event.delta = touch.delta;
    if (touch.phase == TouchPhase::Move) return Move(*pointer);
    // Taken off the list before handlers run, so IsPressed and IsHeld no longer count this finger
    // during its Up and Click.
    Pointer lifted = *pointer;
    pointers_.erase(pointer);
    Lift(lifted, touch.phase == TouchPhase::Up);
}

void PointerRouter::Press(Pointer& pointer) {
    const Ref<Node> hit = Widgets().HitTest(pointer.event.position);
    // Both targets are set before anything is sent, so a handler of Enter or Down already finds
    // its node pressed.
    pointer.pressed = Target(PressTarget(hit));
    pointer.dragged = Target(NearestWanting(hit, {BeginDrag, Drag}));
    Hover(pointer, hit);
    Send(pointer.pressed.node, Down, pointer.event);
}

void PointerRouter::Move(Pointer& pointer) {
    Hover(pointer, Widgets().HitTest(pointer.event.position));
    // The move that crosses the threshold sends BeginDrag and then a Drag as well.
    if (pointer.dragging || TryBeginDrag(pointer)) Send(pointer.dragged.IfNeverHidden(), Drag, pointer.event);
}

bool PointerRouter::TryBeginDrag(Pointer& pointer) {
    const Ref<Node> node = pointer.dragged.IfNeverHidden();
    if (!node) return false;
    float threshold = 0;
    // The largest threshold among the node's handlers counts for the whole node.
    ForEachHandler(*node, [&](const PointerHandler& h) { threshold = std::max(threshold, h.DragThreshold()); });
    // In canvas units: 30 pixels at 2 pixels per unit are a travel of 15.
    const float travel = Distance(pointer.event.pressPosition, pointer.event.position) / Canvas::PixelsPerUnit();
    if (travel < threshold) return false;
    // The press is emptied before its Up goes out, so Lift sends neither a second Up nor a Click.
    // With a threshold of 0 the press lives on beside the drag.
    if (threshold > 0) Send(std::exchange(pointer.pressed, {}).node, Up, pointer.event);
    pointer.dragging = true;
    Send(node, BeginDrag, pointer.event);
    return true;
}

void PointerRouter::Lift(Pointer& pointer, bool mayClick) {
    // Judged first: a widget that follows the finger goes home on its Up.
    const bool clicked = mayClick && PressTarget(Widgets().HitTest(pointer.event.position)) == pointer.pressed.node;
    Send(pointer.pressed.node, Up, pointer.event);
    if (clicked) Send(pointer.pressed.IfNeverHidden(), Click, pointer.event);
    // A lifted finger is over nothing, so what it had entered gets its Exit last.
    Hover(pointer, nullptr);
}

void PointerRouter::Hover(Pointer& pointer, Ref<Node> hit) {
    const Ref<Node> target = NearestWanting(hit, {Enter, Exit});
    // Moving between children of the same wanting node is no change, so it sends neither Exit nor
    // Enter.
    if (target == pointer.entered) return;
    Send(std::exchange(pointer.entered, target), Exit, pointer.event);
    Send(target, Enter, pointer.event);
}

void PointerRouter::TurnWheel() {
    const Vec2 position = Input().MousePosition();
    // The wheel has no press, so the current position stands in for the press position.
    const PointerEvent event{MouseFinger, position, {0, Input().Wheel()}, position};
    Send(NearestWanting(Widgets().HitTest(position), {Wheel}), Wheel, event);
}

}  // namespace Dunvark
