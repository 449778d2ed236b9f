#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Shape;

/// The side of a rigid body that shapes see. An owner simulates the solid shapes at and below its node itself.
class ShapeOwner : public EngineComponent {
public:
    /// The running shapes that are solid and meet some layer, in the order of their coming.
    std::span<const Ref<Shape>> SolidShapes() const { return solidShapes_; }

protected:
    /// For OnEnable and OnDisable: makes the shapes at and below the node look for their owner again.
    void ReassignShapes();

private:
    friend class Collider;

    /// A solid shape came, went, or changed its form or filter. The Bullet shape of one that went is freed after this.
    virtual void OnShapesChanged() = 0;

    std::vector<Ref<Shape>> solidShapes_;
};

}  // namespace Dunvark
