#pragma once

#include "Engine/Physics/ModelShape.h"

namespace Dunvark {

/// The convex hull of a model.
class ConvexShape : public ModelShape {
private:
    Geometry Build(Vec3 scale) const override;
};

}  // namespace Dunvark
