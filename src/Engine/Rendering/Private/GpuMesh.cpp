/*
 * Copies a mesh's vertices and indices to the GPU and records how shader inputs 0 to 4 read them
 * from the Vertex struct.
 */
#include "Engine/Rendering/Private/GpuMesh.h"

namespace Dunvark {

void GpuMesh::Upload(const Mesh& mesh) {
    // The array is bound first because it is what remembers the index buffer and the attribute
    // layout set below.
    array_.Bind();
    vertices_.Upload(GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, paint));
    indexCount_ = static_cast<int>(mesh.indices.size());
}

}  // namespace Dunvark
