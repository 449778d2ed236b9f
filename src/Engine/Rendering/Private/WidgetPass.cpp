/*
 * Gathers all visible images and texts into one mesh and draws it with one atlas texture. Building
 * the mesh is also what fills the atlas, so whether everything fitted is known only afterwards;
 * clearing or growing the atlas voids its regions, and the mesh must then be built again. Widgets
 * are added in the order they are placed, and with no depth test the later ones cover the earlier.
 */
#include "Engine/Rendering/Private/WidgetPass.h"

#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

constexpr float FaintestAlpha = 0.5f / 255;

// Divides by the lengths of the axes, so BuildMesh passes over collapsed transforms before it
// calls this.
WidgetBox BoxOf(const PlacedGraphic& placed) {
    const Transform2D& toScreen = placed.toScreen;
    const Vec2 scale{Length(toScreen.xAxis), Length(toScreen.yAxis)};
    return {.origin = toScreen.Apply(placed.bounds.min),
            .right = toScreen.xAxis / scale.x,
            .up = toScreen.yAxis / scale.y,
            .size = placed.bounds.Size() * scale,
            .scale = scale,
            .clipMin = glm::round(placed.clip.min),
            .clipMax = glm::round(placed.clip.max)};
}

}  // namespace

WidgetPass::WidgetPass() {
    vertexArray_.Bind();
    // The attributes below read from whichever buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(WidgetVertex), offsetof(WidgetVertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(WidgetVertex), offsetof(WidgetVertex, texel));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(WidgetVertex), offsetof(WidgetVertex, color));
}

void WidgetPass::Draw(DrawStats& stats) {
    // Once a frame, not once a build: a second swap would lose the sizes that the last frame asked
    // for.
    atlas_.BeginFrame();
    BuildMesh();
    if (atlas_.IsFull()) {
        // Most often it has filled up with pictures that are no longer shown.
        atlas_.Clear();
        BuildMesh();
    }
    // When the atlas cannot grow, the second build is drawn without what did not fit.
    if (atlas_.IsFull() && atlas_.Grow()) BuildMesh();
    if (!mesh_.Vertices().empty()) Submit(stats);
}

void WidgetPass::BuildMesh() {
    mesh_.Clear();
    for (const PlacedGraphic& placed : Widgets().PlaceGraphics()) {
        if (placed.FinalColor().a < FaintestAlpha || placed.toScreen.IsCollapsed() || placed.clip.IsEmpty()) continue;
        if (const auto* image = dynamic_cast<const Image*>(placed.graphic)) {
            AddImage(*image, placed, BoxOf(placed));
        } else if (const auto* text = dynamic_cast<const Text*>(placed.graphic)) {
            AddText(*text, placed, BoxOf(placed));
        }
    }
}

void WidgetPass::Submit(DrawStats& stats) {
    const Vec2 screenSize = Canvas::ScreenArea().Size();
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    // Mirrored widgets have their triangles wound the other way.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Vertex colours and texels are already premultiplied, so the source must not be multiplied by
    // alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    program_.Set("screenSize", screenSize);
    program_.Set("atlasSide", static_cast<float>(atlas_.Side()));
    atlas_.Bind();
    vertexArray_.Bind();
    vertices_.Upload(GL_ARRAY_BUFFER, mesh_.Vertices());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh_.Vertices().size()));
    stats.CountDraw(mesh_.Vertices().size() / 3);
    glDisable(GL_BLEND);
}

}  // namespace Dunvark
