#pragma once

#include <utility>

#include "Engine/Physics/Private/Collider.h"

namespace Dunvark {

class ShapeIndex;

/// Knows what is inside each trigger, and tells both sides.
class ZoneTracker {
public:
    /// A shape that is no running trigger any more drops out by itself.
    void Add(Shape& trigger);
    void Report(ShapeIndex& index);
    /// Reports the leaves of a shape that is being destroyed, while it can still be named.
    void Forget(Shape& shape);

private:
    struct Overlap {
        std::pair<uint64_t, uint64_t> serials;  ///< the lower first
        Ref<Shape> first;
        Ref<Shape> second;
    };

    void FindOverlaps(ShapeIndex& index, Collider& trigger);

    std::vector<Ref<Shape>> triggers_;
    // In order of their serials.
    std::vector<Overlap> current_;
    std::vector<Overlap> previous_;
};

}  // namespace Dunvark
