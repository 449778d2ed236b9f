#include "Engine/Host/Private/StandInFinger.h"

#include <utility>

#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {

bool StandInFinger::Press(const WidgetNames& widgets) {
    Cancel();
    for (const std::string& name : widgets) {
        widget_ = Widgets().FindTouchableAsPlaced(name);
        if (!widget_) continue;
        start_ = Widgets().TouchPointAsPlaced(*widget_).value();
        offset_ = Vec2(0);
        down_ = true;
        Send(TouchPhase::Down);
        break;
    }
    return down_;
}

bool StandInFinger::Tap(const WidgetNames& widgets) {
    const bool pressed = Press(widgets);
    Lift();
    return pressed;
}

void StandInFinger::DragTo(Vec2 offset) {
    if (!down_) return;
    offset_ = offset;
    Send(TouchPhase::Move);
}

void StandInFinger::CheckHold() {
    if (down_ && (Input().LostFocus() || !widget_ || !Widgets().TouchPointAsPlaced(*widget_))) Cancel();
}

void StandInFinger::End(TouchPhase phase) {
    if (std::exchange(down_, false)) Send(phase);
}

void StandInFinger::Send(TouchPhase phase) const { Input().EditTouches().Add(id_, phase, start_ + offset_); }

}  // namespace Dunvark
