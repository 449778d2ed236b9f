/*
 * Turns presses, drags and lifts into touch events under one finger id. Press fixes the start
 * point on a widget, later events add the offset to it, and End sends one closing event for each
 * Down.
 */
#include "Engine/Host/Private/StandInFinger.h"

#include <utility>

#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {

const WidgetSystem& PlacementOnDemand::Placed() {
    if (!std::exchange(placed_, true)) Widgets().PlaceGraphics();
    return Widgets();
}

bool StandInFinger::Press(const WidgetNames& widgets, PlacementOnDemand& placement) {
    // A touch still down is ended first, so the id does not go down twice in a row.
    Cancel();
    for (const std::string& name : widgets) {
        widget_ = placement.Placed().FindTouchableAsPlaced(name);
        if (!widget_) continue;
        start_ = placement.Placed().TouchPointAsPlaced(*widget_).value();
        offset_ = Vec2(0);
        down_ = true;
        Send(TouchPhase::Down);
        break;
    }
    return down_;
}

bool StandInFinger::Tap(const WidgetNames& widgets, PlacementOnDemand& placement) {
    const bool pressed = Press(widgets, placement);
    Lift();
    return pressed;
}

void StandInFinger::DragTo(Vec2 offset) {
    if (!down_) return;
    offset_ = offset;
    Send(TouchPhase::Move);
}

void StandInFinger::CheckHold(PlacementOnDemand& placement) {
    // The order matters: a finger that is up asks for no placement, and the widget is tested
    // before it is used.
    if (down_ && (Input().LostFocus() || !widget_ || !placement.Placed().TouchPointAsPlaced(*widget_))) Cancel();
}

void StandInFinger::End(TouchPhase phase) {
    if (std::exchange(down_, false)) Send(phase);
}

void StandInFinger::Send(TouchPhase phase) const { Input().EditTouches().Add(id_, phase, start_ + offset_); }

}  // namespace Dunvark
