#pragma once

#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"

namespace Dunvark {

/// What a navigation mesh is made for. Lengths are metres.
struct NavSettings {
    float radius = 0.45f;    ///< kept free of walls and ledges, rounded up to whole cells
    float height = 1.8f;     ///< headroom needed
    float step = 0.45f;      ///< the highest kerb or stair
    float slope = 45;        ///< the steepest ground, degrees
    float cellSize = 0.25f;  ///< the bake takes four times as long at half the size
    /// Above 0 the kind flies: its mesh is level with the surface's node, and shapes that end lower than this above
    /// the node do not count.
    float fliesOver = 0;
    LayerMask layers = LayerMask::All();
    Vec3 size{0};  ///< of the baked box around the surface's node; zero for a box around all shapes

    bool Flies() const { return fliesOver > 0; }
};

}  // namespace Dunvark
