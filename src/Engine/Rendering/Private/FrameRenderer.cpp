/*
 * Draws a whole frame: the world as the screen camera sees it, then the widgets on top. DrawWorld
 * first fills the textures that other cameras draw into, then draws the screen camera's stack,
 * either straight to the screen or through offscreen targets that are copied there. Each camera of
 * a stack goes through the same passes in DrawCamera, which resets the GL state first because
 * passes leave it changed.
 */
#include "Engine/Rendering/Private/FrameRenderer.h"

#include "Engine/Host/Display.h"

namespace Dunvark {
namespace {

/// The state that a view starts from, whatever the pass before it left.
void ResetState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys the depth mask and the scissor as well, so both must be reset before a
    // glClear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen().Width(), Screen().Height());
}

}  // namespace

void FrameRenderer::Draw(const QualityLevel& quality, float renderScale) {
    ResetState();
    glClearColor(0, 0, 0, 1);
    if (const Ref<Camera> camera = scene_.ScreenCamera()) {
        DrawWorld(*camera, quality, renderScale);
    } else {
        BindScreen();
        glClear(GL_COLOR_BUFFER_BIT);
    }
    BindScreen();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    widgets_.Draw(stats_);
    cache_.EndFrame();
}

void FrameRenderer::DrawWorld(const Camera& camera, const QualityLevel& quality, float renderScale) {
    const glm::ivec2 screenSize = camera.PixelSize();
    // Rounds up, so 1001 pixels at a scale of 0.5 become 501.
    const glm::ivec2 size = glm::ceil(camera.PixelSize() * renderScale);
    meshes_.BeginFrame(View(camera, static_cast<float>(size.y), quality.errorPixels), quality);
    // These go first so that the world can show their pictures from this same frame. They bind
    // their own targets, so the screen's target is bound after them.
    DrawTextureCameras(quality);

    // Copies are dear in software, so the plainest settings draw straight to the screen.
    if (quality.samples == 0 && size == screenSize) {
        BindScreen();
        DrawStack(camera, size.y, quality);
        return;
    }
    // A multisampled picture can only be resolved at its own size in OpenGL ES 3.0. It is
    // therefore copied to `scaled` first and stretched to the screen from there. Without samples
    // the stack is drawn into `scaled` directly.
    const RenderTarget& scaled = RenderTarget::Fit(scaled_, size, 0);
    (quality.samples > 0 ? RenderTarget::Fit(multisampled_, size, quality.samples) : scaled).Bind();
    DrawStack(camera, size.y, quality);
    if (quality.samples > 0) {
        scaled.Bind();
        multisampled_->CopyOut(size);
    }
    BindScreen();
    scaled.CopyOut(screenSize);
}

void FrameRenderer::DrawTextureCameras(const QualityLevel& quality) {
    for (const Ref<Camera>& camera : scene_.cameras) {
        if (camera->textureSize <= 0 || !camera->IsDrawing()) continue;
        cache_.TargetOf(*camera).Bind();
        DrawStack(*camera, camera->textureSize, quality);
    }
}

void FrameRenderer::DrawStack(const Camera& base, int pixelHeight, const QualityLevel& quality) {
    const auto height = static_cast<float>(pixelHeight);
    DrawCamera(base, View(base, height, quality.errorPixels), true);
    for (const Ref<Camera>& overlay : base.stack) {
        // Overlays clear only the depth, so they keep the picture below and cover it whatever its
        // distance. Empty places in the stack are skipped.
        if (overlay && overlay->IsDrawing()) DrawCamera(*overlay, View(*overlay, height, quality.errorPixels), false);
    }
}

void FrameRenderer::DrawCamera(const Camera& camera, const View& view, bool withSky) {
    ResetState();
    glClear(withSky ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    meshes_.DrawOpaque(view);
    // The sky comes after the opaque meshes, so that pixels they cover can fail the depth test,
    // and before the blended ones, which need it behind them.
    if (withSky) sky_.Draw(view, scene_.CurrentAtmosphere(), stats_);
    meshes_.DrawBlended(view);
    effects_.Draw(camera, stats_);
}

}  // namespace Dunvark
