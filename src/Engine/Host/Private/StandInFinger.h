#pragma once

#include "Engine/Host/KeyMap.h"
#include "Engine/Input/TouchEvent.h"

namespace Dunvark {

class Node;
class WidgetSystem;

/// The widgets as placed for one frame of the stand-in's fingers. Placing walks every widget on the screen, so it
/// waits for the first finger that asks: a frame in which no key is held and no finger is down places nothing.
class PlacementOnDemand {
public:
    const WidgetSystem& Placed();

private:
    bool placed_ = false;
};

/// The finger of one binding. It goes by the graphics as placed for its frame.
class StandInFinger {
public:
    explicit StandInFinger(int id) : id_(id) {}

    bool IsDown() const { return down_; }
    /// From where it went down, in pixels.
    Vec2 Offset() const { return offset_; }

    /// Goes down on the first of the widgets that takes touches; false when none does.
    bool Press(const WidgetNames& widgets, PlacementOnDemand& placement);
    bool Tap(const WidgetNames& widgets, PlacementOnDemand& placement);
    void DragTo(Vec2 offset);
    /// Lifts with a click.
    void Lift() { End(TouchPhase::Up); }
    /// Lifts without one.
    void Cancel() { End(TouchPhase::Cancel); }
    /// Cancels when the widget takes touches no longer, or the window has lost focus.
    void CheckHold(PlacementOnDemand& placement);

private:
    void End(TouchPhase phase);
    void Send(TouchPhase phase) const;

    int id_;
    bool down_ = false;
    Ref<Node> widget_;
    Vec2 start_{0};
    Vec2 offset_{0};
};

}  // namespace Dunvark
