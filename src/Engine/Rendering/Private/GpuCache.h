#pragma once

#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/Private/ExpiringMap.h"
#include "Engine/Rendering/Private/GpuMesh.h"
#include "Engine/Rendering/Private/RenderTarget.h"

namespace Dunvark {

/// The GPU's copies of meshes and pictures, made on first use.
class GpuCache {
public:
    const GpuMesh& MeshOf(const ModelRenderer& renderer, size_t level);
    const Gl::Texture& TextureOf(const AssetRef<Sprite>& sprite);
    /// For a camera that draws into a texture.
    const RenderTarget& TargetOf(const Camera& camera);
    void EndFrame();

private:
    // An entry holds its source, so that the address it is filed under cannot be reused.
    struct MeshEntry {
        AssetRef<Model> source;
        uint32_t revision = 0;
        GpuMesh mesh;
    };

    ExpiringMap<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<AssetRef<Sprite>, Gl::Texture> textures_;
    ExpiringMap<uint64_t, std::optional<RenderTarget>> targets_;
};

}  // namespace Dunvark
