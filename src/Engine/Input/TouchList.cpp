/*
 * Keeps the fingers that are down in step with the events of the frame. Down, move, up and cancel
 * all pass through Add, which ignores an id that is not down, except for a Down itself.
 */
#include "Engine/Input/TouchList.h"

#include <algorithm>

namespace Dunvark {

void TouchList::Add(int id, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Down) {
        // Ends an older touch with the same id first, so that no id is in the list twice.
        Cancel(id);
        fingers_.push_back({id, position});
        events_.push_back({id, phase, position});
        return;
    }
    const auto finger = std::ranges::find(fingers_, id, &Finger::id);
    if (finger == fingers_.end()) return;
    // A cancel brings no real position, so the finger ends where it last was.
    if (phase != TouchPhase::Cancel) Move(*finger, position);
    if (phase == TouchPhase::Move) return;
    events_.push_back({id, phase, finger->position});
    fingers_.erase(finger);
}

void TouchList::Cancel(int id) { Add(id, TouchPhase::Cancel, Vec2(0)); }

void TouchList::CancelAll() {
    while (!fingers_.empty()) Cancel(fingers_.front().id);
}

void TouchList::Move(Finger& finger, Vec2 position) {
    if (position == finger.position) return;
    const Vec2 delta = position - finger.position;
    finger.position = position;
    const auto last = std::ranges::find(events_.rbegin(), events_.rend(), finger.id, &TouchEvent::id);
    // Moves of (2, 0) and (3, 0) become one event with a delta of (5, 0).
    if (last != events_.rend() && last->phase == TouchPhase::Move) {
        last->position = position;
        last->delta += delta;
    } else {
        events_.push_back({finger.id, TouchPhase::Move, position, delta});
    }
}

}  // namespace Dunvark
