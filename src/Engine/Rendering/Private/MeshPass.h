#pragma once

#include <map>

#include "Engine/Rendering/Private/GpuCache.h"
#include "Engine/Rendering/Private/QualityLevel.h"
#include "Engine/Rendering/Private/ShadowMap.h"
#include "Engine/Rendering/Private/StaticBatcher.h"

namespace Dunvark {

/// Draws the scene's models and their shadows.
class MeshPass {
public:
    MeshPass(const RenderScene& scene, GpuCache& cache, DrawStats& stats)
        : scene_(scene), cache_(cache), stats_(stats) {}

    /// Once a picture. Draws the shadow map that all of its cameras share, which leaves another framebuffer bound.
    void BeginFrame(const View& mainView, const QualityLevel& quality);
    void DrawOpaque(const View& view);
    /// Follows DrawOpaque of the same view.
    void DrawBlended(const View& view);

private:
    void Collect(const View& view);
    void Collect(const ModelRenderer& renderer, const View& view);
    void Draw(std::span<const DrawList::Batch> batches, const View& view);
    void UseProgram(Shading shading, const View& view);

    const RenderScene& scene_;
    GpuCache& cache_;
    DrawStats& stats_;
    StaticBatcher statics_;
    DrawList list_;
    std::optional<ShadowMap> shadows_;
    bool hasShadows_ = false;
    std::map<std::pair<Shading, bool>, Gl::Program> programs_;  ///< by shading and shadows
};

}  // namespace Dunvark
