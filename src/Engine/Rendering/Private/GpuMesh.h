#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Private/Gl.h"

namespace Dunvark {

/// A mesh on the GPU, feeding shader inputs 0 to 4.
class GpuMesh {
public:
    void Upload(const Mesh& mesh);
    void Bind() const { array_.Bind(); }
    int IndexCount() const { return indexCount_; }

private:
    Gl::VertexArray array_;
    Gl::Buffer vertices_;
    Gl::Buffer indices_;
    int indexCount_ = 0;
};

}  // namespace Dunvark
