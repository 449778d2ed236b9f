/*
 * Compares the overlaps of each trigger with those of the last report and turns the differences
 * into enter, stay and leave callbacks. Report drops triggers that no longer count, collects the
 * present pairs through FindOverlaps, then tells the leaves before the enters and stays. Pairs are
 * known by their serials, and both lists must stay sorted by them for the binary searches to work.
 * Forget tells the leaves of a dying shape ahead of the next report.
 */
#include "Engine/Physics/Private/ZoneTracker.h"

#include <algorithm>
#include <utility>

#include "Engine/Physics/Private/Listeners.h"
#include "Engine/Physics/Private/Proximity.h"
#include "Engine/Physics/Private/ShapeIndex.h"

namespace Dunvark {
namespace {

using ZoneCallback = void (IContactListener::*)(Shape&);

/// A body hears of the zones that any of its shapes is in.
void TellSide(Shape& own, Shape& other, ZoneCallback callback) {
    const auto tell = [&](IContactListener& listener) { (listener.*callback)(other); };
    const Ref<Node> body = &own.GetCollider().BodyNode();
    TellListeners(own.GetNode(), tell);
    // The body's node is told only if it is not the shape's own, so that no node hears twice. A
    // trigger does not pass its news on to its body.
    if (body.Get() != &own.GetNode() && !own.IsTrigger()) TellListeners(*body, tell);
}

void TellBoth(Shape& first, Shape& second, ZoneCallback callback) {
    TellSide(first, second, callback);
    TellSide(second, first, callback);
}

}  // namespace

void ZoneTracker::Add(Shape& trigger) {
    if (std::ranges::find(triggers_, Ref(&trigger)) == triggers_.end()) triggers_.emplace_back(&trigger);
}

void ZoneTracker::FindOverlaps(ShapeIndex& index, Collider& trigger) {
    // A trigger without an owner looks among the movers alone, so it does not find what the index
    // holds as static.
    const auto among = trigger.Owner() ? ShapeIndex::Among::All : ShapeIndex::Among::Movers;
    for (Collider* other : index.Within(trigger.Volume(), trigger.MetLayers(), among)) {
        if (&other->BodyNode() == &trigger.BodyNode() || !trigger.Meets(*other) || !Overlaps(trigger, *other)) continue;
        Collider* first = &trigger;
        Collider* second = other;
        // Gives a pair the same key whichever side found it: serials 7 and 3 become (3, 7) both
        // times.
        if (second->Serial() < first->Serial()) std::swap(first, second);
        current_.push_back({{first->Serial(), second->Serial()}, &first->GetShape(), &second->GetShape()});
    }
}

void ZoneTracker::Report(ShapeIndex& index) {
    std::erase_if(triggers_,
                  [](Ref<Shape> shape) { return !shape || !shape->IsTrigger() || !shape->GetCollider().IsInWorld(); });
    // The swap keeps the last result for comparison and reuses the memory of the older one.
    std::swap(current_, previous_);
    current_.clear();
    for (const Ref<Shape>& trigger : triggers_) FindOverlaps(index, trigger->GetCollider());
    std::ranges::sort(current_, {}, &Overlap::serials);
    // Two triggers find one another.
    const auto sameSerials = [](const Overlap& a, const Overlap& b) { return a.serials == b.serials; };
    current_.erase(std::unique(current_.begin(), current_.end(), sameSerials), current_.end());

    const auto holds = [](const std::vector<Overlap>& overlaps, const Overlap& overlap) {
        return std::ranges::binary_search(overlaps, overlap.serials, {}, &Overlap::serials);
    };
    for (const Overlap& overlap : previous_) {
        // An emptied reference means that a shape is gone or that Forget has told this leave
        // already.
        if (!overlap.first || !overlap.second || holds(current_, overlap)) continue;
        TellBoth(*overlap.first, *overlap.second, &IContactListener::OnZoneLeave);
    }
    for (Overlap& overlap : current_) {
        // A pair that stays while one side is not running gets no call now but is kept, so that
        // its leave can still be told.
        const bool stays = holds(previous_, overlap);
        if (overlap.first->IsRunning() && overlap.second->IsRunning()) {
            TellBoth(*overlap.first, *overlap.second,
                     stays ? &IContactListener::OnZoneStay : &IContactListener::OnZoneEnter);
        } else if (!stays) {
            overlap.first = nullptr;  // hidden by an earlier callback: it never entered, so it will not leave
        }
    }
    std::erase_if(current_, [](const Overlap& overlap) { return !overlap.first; });
}

void ZoneTracker::Forget(Shape& shape) {
    for (Overlap& overlap : current_) {
        const Ref<Shape> gone = &shape;
        if (!overlap.first || !overlap.second || (overlap.first != gone && overlap.second != gone)) continue;
        // Emptied before the callbacks run, so that neither a nested Forget nor the next Report
        // tells this leave again. The serials remain, which keeps the list in order.
        TellBoth(*std::exchange(overlap.first, nullptr), *overlap.second, &IContactListener::OnZoneLeave);
    }
}

}  // namespace Dunvark
