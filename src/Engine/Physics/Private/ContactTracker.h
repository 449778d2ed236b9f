#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Physics/Contact.h"

class btCollisionObject;
class btDispatcher;

namespace Dunvark {

class Collider;

/// Turns the touches of a step's substeps into one enter, stay or leave for each pair of shapes.
class ContactTracker {
public:
    struct Party {
        const Collider* collider;
        const btCollisionObject* object;
    };

    /// After each substep.
    void Collect(btDispatcher& dispatcher);
    /// The first touch of a pair in a step stands. The normal points from b to a.
    void Note(Party a, Party b, Vec3 point, Vec3 normal);
    /// Leaves come first; pairs go in the order in which their shapes first ran.
    void Report();

private:
    struct Side {
        Ref<Shape> shape;
        Ref<Node> bodyNode;
    };

    struct Key {
        uint64_t firstSerial;
        uint64_t secondSerial;
        /// A pooled object that was hidden and shown again touches anew.
        uint32_t hideCounts;

        auto operator<=>(const Key&) const = default;
    };

    /// As the first side sees it.
    struct Touch {
        Key key;
        Side first;
        Side second;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    using Callback = void (IContactListener::*)(const Contact&);

    static bool Contains(const std::vector<Touch>& touches, const Key& key);
    static void TellBoth(const Touch& touch, Callback callback);

    // Each is sorted by key.
    std::vector<Touch> found_;
    std::vector<Touch> reported_;
    std::vector<Touch> before_;
};

}  // namespace Dunvark
