#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Dunvark {

class Node;
class Shape;

struct Contact {
    Ref<Shape> own;
    Ref<Shape> other;
    Ref<Node> otherBodyNode;  ///< the other shape's own node when it has no body
    Vec3 point{0};
    Vec3 normal{0};            ///< from the other shape towards the own one
    Vec3 relativeVelocity{0};  ///< m/s; the other's less the own, before the impact
};

/// A running component with this interface hears of the shapes on its node and, for contacts, of every shape of a
/// rigid body on its node. Both sides of a contact or a zone are told, after each physics step.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactLeave(const Contact&) {}

    // Either of the two shapes is a trigger zone.
    virtual void OnZoneEnter(Shape& /*other*/) {}
    virtual void OnZoneStay(Shape& /*other*/) {}
    virtual void OnZoneLeave(Shape& /*other*/) {}
};

}  // namespace Dunvark
