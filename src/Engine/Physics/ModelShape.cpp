/*
 * Declares the model field and picks the model from which derived shapes build.
 */
#include "Engine/Physics/ModelShape.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

void ModelShape::DeclareFields(Fields& fields) {
    Shape::DeclareFields(fields);
    fields("model", model_);
}

AssetRef<Model> ModelShape::RequireModel() const {
    const Ref<ModelRenderer> renderer = GetNode().Get<ModelRenderer>();
    // Without a renderer an empty model_ passes through, so the check below covers a missing model
    // too.
    AssetRef<Model> model = model_ || !renderer ? model_ : renderer->model;
    if (!model || model->FullMesh().indices.empty()) throw std::runtime_error("the shape needs a model with triangles");
    return model;
}

}  // namespace Dunvark
