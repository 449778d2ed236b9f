/*
 * Makes GPU copies of meshes, sprites and camera targets the first time a draw asks for them, and
 * hands out references to the stored ones. Meshes are filed by address and uploaded again when
 * their revision moves. EndFrame passes the end of a frame on to the mesh and target maps, while
 * sprite textures stay as long as the cache.
 */
#include "Engine/Rendering/Private/GpuCache.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"

namespace Dunvark {

const GpuMesh& GpuCache::MeshOf(const ModelRenderer& renderer, size_t level) {
    const Mesh& mesh = renderer.ShownModel()->levels[level].mesh;
    // A shared model counts as revision 0, so only a renderer's own model is uploaded again after
    // a change.
    const uint32_t revision = renderer.ownModel_ ? renderer.revision_ : 0;
    MeshEntry& entry = meshes_[&mesh];
    if (!entry.source || entry.revision != revision) {
        entry.source = renderer.ownModel_ ? renderer.ownModel_ : renderer.model;
        entry.revision = revision;
        entry.mesh.Upload(mesh);
    }
    return entry.mesh;
}

const Gl::Texture& GpuCache::TextureOf(const AssetRef<Sprite>& sprite) {
    if (const auto known = textures_.find(sprite); known != textures_.end()) return known->second;
    // Each side is clamped by itself: 3000 by 0 becomes 2048 by 1.
    const glm::ivec2 size = glm::clamp(sprite->NativeSize(), 1.0f, 2048.0f);
    return textures_.try_emplace(sprite, sprite->Rasterize(size.x, size.y), GL_REPEAT).first->second;
}

const RenderTarget& GpuCache::TargetOf(const Camera& camera) {
    return RenderTarget::Fit(targets_[camera.InstanceId()], glm::ivec2(camera.textureSize), 0);
}

void GpuCache::EndFrame() {
    meshes_.EndFrame();
    targets_.EndFrame();
}

}  // namespace Dunvark
