#pragma once

#include <cstddef>

namespace Dunvark {

/// What one picture cost, over all of its passes.
struct DrawStats {
    int draws = 0;
    int triangles = 0;

    void CountDraw(size_t triangleCount) {
        ++draws;
        triangles += static_cast<int>(triangleCount);
    }
};

}  // namespace Dunvark
