#pragma once

#include "Engine/Physics/ModelShape.h"

namespace Dunvark {

/// The triangles of a model: a hollow surface for scenery. Rays hit only their fronts.
class MeshShape : public ModelShape {
public:
    bool IsConvex() const override { return false; }

private:
    Geometry Build(Vec3 scale) const override;
};

}  // namespace Dunvark
