#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Physics/Shape.h"

namespace Dunvark {

enum class CapsuleAxis { X, Y, Z };
ENUM_NAMES(CapsuleAxis, X, Y, Z);

/// The radius grows with the larger of the node's scales across the axis.
class CapsuleShape : public Shape {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height);

    void DeclareFields(Fields& fields) override;

private:
    Geometry Build(Vec3 scale) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace Dunvark
