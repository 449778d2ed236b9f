#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Rendering/Bitmap.h"

namespace Dunvark {

/// Surfaces are painted per vertex, so that a whole model is one draw.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Rgba8 color;
    uint8_t paint = 0;  ///< how much of the material's paint colour multiplies `color`, 0..255
    uint8_t gloss = 0;  ///< strength of the sun's highlight and the sky's reflection
    uint8_t glow = 0;   ///< 255 ignores all light
    uint8_t padding = 0;
};

/// Triangles. Cross(b - a, c - a) points out of the front face.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;

    void RecalculateBounds();
    /// Adds the other's triangles, moved by `transform`, which may mirror. Leaves the bounds as they are.
    void Append(const Mesh& other, const Mat4& transform);
};

}  // namespace Dunvark
