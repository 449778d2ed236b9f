/*
 * Draws running effects as blended quads over a picture that already has its depth. Collect lets
 * the effects on the camera's layers fill a batch and returns it sorted, and Upload expands the
 * quads into one vertex buffer. Draw then makes one call for each run of neighbours with the same
 * picture, with UseProgram choosing the program and texture.
 */
#include "Engine/Rendering/Private/EffectPass.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/Effect.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

// Two triangles that share the edge from 1 to 2. Corners 0 and 1 take the bottom colour, 2 and 3
// the top.
constexpr std::array<uint8_t, 6> QuadCorners{0, 1, 2, 2, 1, 3};

}  // namespace

// The vertex array remembers these inputs. Upload refills the same buffer, so they need no
// repeating.
EffectPass::EffectPass() {
    layout_.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, position));
    Gl::Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(EffectVertex), offsetof(EffectVertex, color));
    // Reads four neighbouring bytes as one input: corner, shape, additive and variant. They arrive
    // divided by 255, so corner 3 comes in as 3/255.
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(EffectVertex), offsetof(EffectVertex, corner));
}

void EffectPass::Draw(const Camera& camera, DrawStats& stats) {
    const std::span<const EffectQuad> quads = Collect(camera);
    if (quads.empty()) return;
    Upload(quads);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added whole, and its alpha only says how much of the background to
    // hide. An output with alpha 0 thus purely adds light, so both kinds of effect can share a
    // draw.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Only neighbours may merge, or the sorted order would be lost. Quads with pictures none,
    // none, A, none take three draws.
    for (size_t first = 0, end = 0; first < quads.size(); first = end) {
        const auto& picture = quads[first].look.picture;
        while (end < quads.size() && quads[end].look.picture == picture) ++end;
        UseProgram(picture, camera.ViewProjection());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * QuadCorners.size()),
                     static_cast<GLsizei>((end - first) * QuadCorners.size()));
        stats.CountDraw((end - first) * 2);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

std::span<const EffectQuad> EffectPass::Collect(const Camera& camera) {
    const Node& eye = camera.GetNode();
    // The last argument is the view's height over its pixels: a half extent of 5 on 1000 pixels
    // gives 0.01.
    batch_.Begin(eye.Position(), eye.Rotation(), 2 * camera.HalfExtent().y / camera.PixelSize().y);
    for (const Ref<Effect>& effect : RunningEffects()) {
        if (camera.layers.Has(effect->GetNode().Layer())) effect->Guard([&] { effect->Draw(batch_); });
    }
    return batch_.Sorted();
}

void EffectPass::Upload(std::span<const EffectQuad> quads) {
    vertices_.clear();
    for (const EffectQuad& quad : quads) {
        for (const uint8_t corner : QuadCorners) {
            vertices_.push_back({quad.corners[corner], corner < 2 ? quad.bottomColor : quad.topColor, corner,
                                 quad.look.shape, Rgba8::ToByte(quad.look.additive), Rgba8::ToByte(quad.look.variant)});
        }
    }
    layout_.Bind();
    buffer_.Upload(GL_ARRAY_BUFFER, vertices_);
}

void EffectPass::UseProgram(const std::shared_ptr<const Bitmap>& picture, const Mat4& viewProjection) {
    const Gl::Program& program = picture ? pictureProgram_ : shapeProgram_;
    program.Use();
    program.Set("viewProjection", viewProjection);
    if (!picture) return;
    // Frees the textures of bitmaps that no longer exist. The weak keys do not keep a bitmap
    // alive.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    // Builds the texture only if the picture has no entry yet.
    textures_.try_emplace(picture, *picture).first->second.Bind();
}

}  // namespace Dunvark
