/*
 * Moves a content rectangle by drag, wheel and glide, within the travel that its parent's bounds
 * leave it. Pointer events shift the content at once and add up the drag; the late frame turns
 * that sum into a velocity while the pointer is held, and glides on with it after the release.
 * Each movement ends in MoveTo, which works out the travel afresh.
 */
#include "Engine/Widgets/ScrollView.h"

#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Graphic.h"
#include "Engine/Widgets/PointerRouter.h"

namespace Dunvark {
namespace {

constexpr float ThresholdUnits = 18;
constexpr float UnitsPerWheelNotch = 120;
constexpr float GlideDecayPerSecond = 3;
/// How quickly the velocity follows the finger's.
constexpr float TrackingPerSecond = 25;
constexpr float RestUnitsPerSecond = 5;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::DeclareFields(Fields& fields) {
    FIELD(content);
    FIELD(horizontal);
    FIELD(vertical);
}

void ScrollView::OnCreate() {
    PointerHandler::OnCreate();
    // A drag may start in the gaps between the items.
    if (!GetNode().Get<Graphic>()) GetNode().Add<TouchArea>();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time().UnscaledDelta();
    if (!content || seconds <= 0) return;
    // Taken only past the check above, so a drag in a frame of zero length counts in the next one.
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    Vec2 glide(0);
    if (Pointers().IsHeld(GetNode())) {
        // The old velocity's weight depends on the time passed, not on the frame count: after 0.04
        // s, exp(-1) keeps about 37% of it. A finger that rests before it lifts feeds in zeros, so
        // the content hardly glides.
        velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-TrackingPerSecond * seconds));
    } else {
        // About 5% is left after a second. Decay alone never reaches zero, hence the cut below the
        // rest speed.
        velocity_ *= Length(velocity_) < RestUnitsPerSecond ? 0 : std::exp(-GlideDecayPerSecond * seconds);
        glide = velocity_ * seconds;
    }
    // Also at rest, for the content may have shrunk.
    MoveTo(content->LocalPosition() + glide);
}

bool ScrollView::Wants(PointerAction action) const {
    return content && (action == PointerAction::Drag || action == PointerAction::Wheel);
}

void ScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
    Vec2 shift;
    if (action == PointerAction::Wheel) {
        // The vertical axis wins when both are on. A delta.y of 1 moves the content 120 units
        // down, towards its top.
        shift = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.delta.y * UnitsPerWheelNotch;
        velocity_ = Vec2(0);
    } else {
        const Transform2D toScreen = content->Parent()->ToScreen();
        // Undoing both points cancels the origin and leaves the movement in the parent's units,
        // those of LocalPosition.
        shift = toScreen.Undo(event.position) - toScreen.Undo(event.position - event.delta);
        draggedThisFrame_ += shift;
    }
    MoveTo(content->LocalPosition() + shift);
}

float ScrollView::DragThreshold() const { return ThresholdUnits; }

Vec2 ScrollView::NormalizedPosition() const {
    const Area travel = Travel();
    const Vec2 position = content->LocalPosition();
    // The limits are swapped because the largest position shows the bottom left, which is 0.
    return {InverseLerp(travel.max.x, travel.min.x, position.x), InverseLerp(travel.max.y, travel.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity_ = Vec2(0);
    MoveTo(Travel().PointAt(1.0f - position));
}

Area ScrollView::Travel() const {
    const Rect::Snapshot snapshot;
    const Area view = content->Parent()->LocalBounds();
    const Vec2 pivot = content->Pivot();
    const Vec2 overflow = glm::max(content->Size() - view.Size(), Vec2(0));
    const Vec2 home = view.PointAt(pivot);
    // For a view from 0 to 100, a content 300 wide and a pivot of 0.25, the overflow is 200 and
    // home is 25, so the travel runs from -125 to 75. Content smaller than the view has no
    // overflow and stays pinned at home.
    return {home - overflow * (1.0f - pivot), home + overflow * pivot};
}

void ScrollView::MoveTo(Vec2 localPosition) {
    const Area travel = Travel();
    const Vec2 allowed = glm::clamp(localPosition, travel.min, travel.max);
    const Vec2 current = content->LocalPosition();
    // An axis that is off keeps its coordinate, even one outside the travel.
    content->SetLocalPosition({horizontal ? allowed.x : current.x, vertical ? allowed.y : current.y});
}

}  // namespace Dunvark
