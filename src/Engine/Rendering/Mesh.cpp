/*
 * Measures a mesh's box and joins meshes into one by copying their vertices and renumbering their
 * indices.
 */
#include "Engine/Rendering/Mesh.h"

namespace Dunvark {

void Mesh::RecalculateBounds() {
    // Starts from a real vertex, as a start at zero would stretch the box to the origin. An empty
    // mesh gets an empty box there.
    Vec3 min = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromMinMax(min, max);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(vertices.size());
    const glm::mat3 axes(transform);
    // Keeps normals upright on their surfaces under uneven scaling, and needs a transform that can
    // be inverted. `other` must be another mesh, as its vertices are read while these grow.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(axes));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalTransform * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring turns triangles inside out, so 0, 1, 2 is added as 0, 2, 1.
    const bool mirrored = glm::determinant(axes) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace Dunvark
