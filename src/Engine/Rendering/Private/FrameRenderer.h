#pragma once

#include "Engine/Rendering/Private/EffectPass.h"
#include "Engine/Rendering/Private/MeshPass.h"
#include "Engine/Rendering/Private/SkyPass.h"
#include "Engine/Rendering/Private/WidgetPass.h"

namespace Dunvark {

/// Runs the passes of one picture in order, and owns everything that they keep on the GPU.
class FrameRenderer {
public:
    FrameRenderer(const RenderScene& scene, DrawStats& stats) : scene_(scene), stats_(stats) {}

    /// Leaves the picture in the screen's framebuffer.
    void Draw(const QualityLevel& quality, float renderScale);

private:
    void DrawWorld(const Camera& camera, const QualityLevel& quality, float renderScale);
    void DrawTextureCameras(const QualityLevel& quality);
    /// Into the bound framebuffer: a base camera, then its overlays.
    void DrawStack(const Camera& base, int pixelHeight, const QualityLevel& quality);
    void DrawCamera(const Camera& camera, const View& view, bool withSky);

    const RenderScene& scene_;
    DrawStats& stats_;
    GpuCache cache_;
    MeshPass meshes_{scene_, cache_, stats_};
    SkyPass sky_;
    EffectPass effects_;
    WidgetPass widgets_;
    std::optional<RenderTarget> multisampled_;
    std::optional<RenderTarget> scaled_;
};

}  // namespace Dunvark
