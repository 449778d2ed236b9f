/*
 * Draws the models of a view from two sources: the merged static cells, and the loose renderers,
 * which are culled and given a detail level one by one. BeginFrame comes first, since it refreshes
 * the static cells and fills the shadow map that later programs read. DrawOpaque then collects one
 * list for its view, and DrawBlended draws the see-through part of that same list. Both go through
 * Draw, which changes programs as the shading of the batches changes.
 */
#include "Engine/Rendering/Private/MeshPass.h"

#include <fmt/format.h>

#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// Moving things smaller than this share of the allowed error are left out. It is low, because a far figure is made
/// of pieces that are each no larger than a pixel.
constexpr float DropOutErrors = 0.4f;

// A renderer that shows a camera's picture takes part only in the screen's view, so a camera that
// draws into a texture never samples such a picture itself. Shadows come only from opaque things.
bool TakesPart(const ModelRenderer& renderer, const View& view) {
    if (!renderer.ShownModel() || !view.layers.Has(renderer.GetNode().Layer())) return false;
    if (renderer.camera) return view.purpose == View::Purpose::Screen && renderer.camera->textureSize > 0;
    return view.purpose != View::Purpose::Shadow ||
           (renderer.castShadows && renderer.MaterialOrDefault().blend == Blend::Opaque);
}

/// Maps the x and y of the bounds to 0..1.
Vec4 StretchOver(const Bounds& bounds) {
    // Bounds from -2 to 2 give a scale of 0.25 and an offset of 0.5, so -2 lands on 0 and 2 on 1.
    // The least length keeps a flat side from dividing by zero.
    const Vec2 scale = 1.0f / glm::max(Vec2(bounds.size), TinyLength);
    return {scale, -Vec2(bounds.Min()) * scale};
}

}  // namespace

void MeshPass::BeginFrame(const View& mainView, const QualityLevel& quality) {
    statics_.Update(scene_);
    const Atmosphere& atmosphere = scene_.CurrentAtmosphere();
    // UseProgram reads this flag too: without shadows it picks programs that never touch the map,
    // even if an older map still exists.
    hasShadows_ = atmosphere.shadowDistance > 0 && quality.shadowMapSize > 0;
    if (!hasShadows_) return;
    if (!shadows_ || shadows_->Size() != quality.shadowMapSize) shadows_.emplace(quality.shadowMapSize);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the sun, so that lit surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 3);
    DrawOpaque(shadows_->Begin(mainView, atmosphere));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawOpaque(const View& view) {
    Collect(view);
    Draw(list_.Opaque(), view);
}

void MeshPass::DrawBlended(const View& view) {
    glEnable(GL_BLEND);
    // Blended surfaces test depth but do not write it, or a near one drawn early would hide those
    // behind it. The list is the one DrawOpaque collected, so no other view may be collected in
    // between.
    glDepthMask(GL_FALSE);
    Draw(list_.Blended(), view);
}

void MeshPass::Collect(const View& view) {
    list_.Clear();
    statics_.Collect(view, list_);
    for (const Ref<ModelRenderer>& renderer : scene_.Loose()) {
        if (TakesPart(*renderer, view)) Collect(*renderer, view);
    }
    list_.Finish();
}

void MeshPass::Collect(const ModelRenderer& renderer, const View& view) {
    const Mat4 matrix = renderer.GetNode().Matrix();
    const Bounds bounds = Transformed(renderer.LocalBounds(), matrix);
    if (!view.Sees(bounds)) return;
    const float error = view.ErrorAt(view.DistanceTo(bounds));
    // With an allowed error of 0.05, anything whose diagonal is under 0.02 is skipped, before a
    // mesh is uploaded for it.
    if (Length(bounds.size) < error * DropOutErrors) return;

    const Vec3 scale = renderer.GetNode().Scale();
    const Material& material = renderer.MaterialOrDefault();
    const GpuMesh& mesh = cache_.MeshOf(renderer, ChooseLevel(*renderer.ShownModel(), scale, error));
    // An odd number of negative scales turns the triangles inside out, so the state notes it: (-1,
    // 1, 1) is mirrored, (-1, -1, 1) is only a half turn.
    DrawState state{.mesh = &mesh,
                    .indexCount = mesh.IndexCount(),
                    .blend = material.blend,
                    .twoSided = material.twoSided,
                    .mirrored = scale.x * scale.y * scale.z < 0};
    // glm stores columns, so the transpose makes rows reachable by index. Three are enough, as the
    // last row of a node's matrix is 0, 0, 0, 1.
    const Mat4 rows = glm::transpose(matrix);
    Instance instance{{rows[0], rows[1], rows[2]},
                      Vec4(1, 1, renderer.textureOffset),
                      Rgba8::From(renderer.ShownColor()),
                      Rgba8::From(renderer.ShownPaint())};
    // A camera's picture goes before the material's texture. The shadow view needs no texture,
    // because Draw uses the depth program there whatever the state says.
    if (renderer.camera) {
        state.shading = Shading::Lens;
        state.texture = cache_.TargetOf(*renderer.camera).Picture();
        instance.uvTransform = StretchOver(renderer.LocalBounds());
    } else if (material.texture && view.purpose != View::Purpose::Shadow) {
        state.shading = Shading::Textured;
        state.texture = &cache_.TextureOf(material.texture);
    }
    list_.Add(state, instance, Distance(bounds.center, view.eye));
}

void MeshPass::Draw(std::span<const DrawList::Batch> batches, const View& view) {
    // Empty at the start, so the first batch always sets up its program. After that only a change
    // of shading does, and batches of the same shading in a row share the uniforms.
    std::optional<Shading> inUse;
    for (const DrawList::Batch& batch : batches) {
        const Shading shading = view.purpose == View::Purpose::Shadow ? Shading::DepthOnly : batch.state.shading;
        if (std::exchange(inUse, shading) != shading) UseProgram(shading, view);
        if (const Blend blend = batch.state.blend; blend != Blend::Opaque) {
            // The last two factors leave the alpha already in the framebuffer as it is.
            glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                                GL_ONE);
        }
        list_.Draw(batch, stats_);
    }
}

void MeshPass::UseProgram(Shading shading, const View& view) {
    const bool shadowed = hasShadows_ && (shading == Shading::Plain || shading == Shading::Textured);
    const std::pair key(shading, shadowed);
    // Each variant is built on first need. Textured with shadows, for example, gets TEXTURED 1,
    // LENS 0 and SHADOWS 1.
    if (!programs_.contains(key)) {
        programs_.try_emplace(key, shading == Shading::DepthOnly ? "Depth" : "Model",
                              fmt::format("#define TEXTURED {:d}\n#define LENS {:d}\n#define SHADOWS {:d}",
                                          shading == Shading::Textured, shading == Shading::Lens, shadowed));
    }
    const Gl::Program& program = programs_.at(key);
    const Atmosphere& atmosphere = scene_.CurrentAtmosphere();
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("toSun", -Normalized(atmosphere.sunDirection));
    program.Set("sunLight", Rgb(atmosphere.sunColor) * atmosphere.sunStrength);
    program.Set("skyLight", Rgb(atmosphere.skyLight));
    program.Set("groundLight", Rgb(atmosphere.groundLight));
    program.Set("hazeColor", Rgb(atmosphere.horizonColor));
    // The end is kept at least 1 beyond the start, so the range never has zero width: 50 to 50
    // becomes 50 to 51.
    program.Set("hazeRange", Vec2(atmosphere.hazeStart, std::max(atmosphere.hazeEnd, atmosphere.hazeStart + 1)));
    if (shadowed) shadows_->Apply(program);
}

}  // namespace Dunvark
