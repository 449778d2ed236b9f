#pragma once

#include <memory>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/DrawStats.h"

namespace Dunvark {

class FrameRenderer;
class RenderScene;

/// Draws the world and the widgets. Holds no GL object until the first picture.
class GraphicsSystem {
public:
    static constexpr int QualityCount = 3;

    GraphicsSystem();
    ~GraphicsSystem();

    /// 0 is low (no shadows, plainer models), 1 normal and 2 high (finer shadows, smooth edges).
    int Quality() const { return quality_; }
    void SetQuality(int quality);
    /// The world's share of the screen's resolution, 0.25..1. Widgets always get all of it.
    float RenderScale() const { return renderScale_; }
    void SetRenderScale(float scale);

    /// Draws and presents a frame, if there is a display.
    void Draw();
    /// Draws now, with or without a display, and gives the picture.
    Bitmap Capture();
    /// Of the last picture.
    const DrawStats& Stats() const { return stats_; }

    RenderScene& Scene() { return *scene_; }

private:
    void Render();

    int quality_ = 1;
    float renderScale_ = 1;
    DrawStats stats_;
    std::unique_ptr<RenderScene> scene_;
    std::unique_ptr<FrameRenderer> renderer_;
};

/// The running engine's graphics.
GraphicsSystem& Graphics();

}  // namespace Dunvark
