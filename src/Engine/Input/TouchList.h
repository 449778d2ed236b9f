#pragma once

#include <span>
#include <vector>

#include "Engine/Input/TouchEvent.h"

namespace Dunvark {

/// The fingers that are down and what they did this frame. Every finger goes down, moves at most once a frame and
/// lifts, whatever is fed in.
class TouchList {
public:
    void BeginFrame() { events_.clear(); }
    void Add(int id, TouchPhase phase, Vec2 position);
    void Cancel(int id);
    void CancelAll();

    std::span<const TouchEvent> Events() const { return events_; }
    int FingerCount() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    void Move(Finger& finger, Vec2 position);

    std::vector<Finger> fingers_;
    std::vector<TouchEvent> events_;
};

}  // namespace Dunvark
