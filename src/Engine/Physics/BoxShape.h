#pragma once

#include "Engine/Physics/Shape.h"

namespace Dunvark {

/// A box along the axes of its node.
class BoxShape : public Shape {
public:
    Vec3 Center() const { return center_; }
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    void DeclareFields(Fields& fields) override;

private:
    Geometry Build(Vec3 scale) const override;

    Vec3 center_{0};
    Vec3 size_{1};
};

}  // namespace Dunvark
