/*
 * Runs the renderer for two uses: Draw presents the frame on the display, while Capture reads it
 * back into a bitmap. Both go through Render, which sets up the renderer on first use.
 */
#include "Engine/Rendering/Graphics.h"

#include "Engine/Host/Display.h"
#include "Engine/Rendering/Private/FrameRenderer.h"
#include "Engine/Rendering/Private/RenderScene.h"

namespace Dunvark {

GraphicsSystem::GraphicsSystem() : scene_(std::make_unique<RenderScene>()) {}

// Defined here, where the types behind the two unique_ptrs are complete. The renderer is destroyed
// before the scene it was given.
GraphicsSystem::~GraphicsSystem() = default;

void GraphicsSystem::SetQuality(int quality) { quality_ = std::clamp(quality, 0, QualityCount - 1); }

void GraphicsSystem::SetRenderScale(float scale) {
    // A NaN would pass through clamp unchanged.
    renderScale_ = IsFinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1;
}

void GraphicsSystem::Draw() {
    if (!Screen().IsDrawing()) return;
    Render();
    Screen().Present();
}

Bitmap GraphicsSystem::Capture() {
    Render();
    Bitmap picture{Screen().Width(), Screen().Height(), {}};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL starts at the bottom row, and the screen is opaque whatever its alpha holds.
    for (int y = 0; y < picture.height / 2; ++y) {
        // Swaps each row with its opposite; the middle row of an odd height stays.
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    }
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void GraphicsSystem::Render() {
    Screen().RequireGl();
    // Needs the GL that the line above requires, so it can't move to the constructor.
    if (!renderer_) renderer_ = std::make_unique<FrameRenderer>(*scene_, stats_);
    stats_ = {};
    renderer_->Draw(QualityLevels[quality_], renderScale_);
}

}  // namespace Dunvark
