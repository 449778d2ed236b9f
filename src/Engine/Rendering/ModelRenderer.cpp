/*
 * Ties a node's model to the render scene and counts up revision_ when its mesh, or its place once
 * merged, may have changed.
 */
#include "Engine/Rendering/ModelRenderer.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Private/RenderScene.h"
#include "Engine/Rendering/Private/View.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::DeclareFields(Fields& fields) {
    FIELD(model);
    FIELD(material);
    FIELD(color);
    FIELD(paint);
    FIELD(textureOffset);
    FIELD(camera);
    FIELD(castShadows);
    // Named by hand, since `static` is a keyword and can't be the member's name.
    fields("static", isStatic);
}

void ModelRenderer::OnEnable() {
    ++revision_;
    Graphics().Scene().Add(*this);
}

void ModelRenderer::OnDisable() { Graphics().Scene().Remove(*this); }

void ModelRenderer::OnMoved() {
    // Only a merged model needs the scene told of a move.
    if (!merged_) return;
    ++revision_;
    Graphics().Scene().NoteStaticChange();
}

const Material& ModelRenderer::MaterialOrDefault() const {
    static const Material plain;
    return material ? *material : plain;
}

// The first call copies the full mesh, so the shared model stays untouched. Call it again for each
// later edit, as the revision counts calls, and recalculate the bounds, which LocalBounds reads as
// they stand.
Mesh& ModelRenderer::EditMesh() {
    if (!ownModel_) {
        ownModel_ = std::make_shared<Model>();
        ownModel_->levels.push_back({model ? model->FullMesh() : Mesh{}});
    }
    ++revision_;
    return ownModel_->levels.front().mesh;
}

Bounds ModelRenderer::LocalBounds() const { return ShownModel() ? ShownModel()->FullMesh().bounds : Bounds{}; }

Bounds ModelRenderer::WorldBounds() const { return Transformed(LocalBounds(), GetNode().Matrix()); }

// Whatever has its own camera, texture, blending or two-sided faces stays unmerged, even when
// static.
bool ModelRenderer::CanMerge() const {
    const Material& look = MaterialOrDefault();
    return isStatic && !camera && look.blend == Blend::Opaque && !look.texture && !look.twoSided;
}

}  // namespace Dunvark
