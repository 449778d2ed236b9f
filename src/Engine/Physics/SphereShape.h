#pragma once

#include "Engine/Physics/Shape.h"

namespace Dunvark {

/// The radius grows with the largest of the node's scales.
class SphereShape : public Shape {
public:
    Vec3 Center() const { return center_; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void DeclareFields(Fields& fields) override;

private:
    Geometry Build(Vec3 scale) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace Dunvark
