#pragma once

#include <memory>
#include <optional>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Camera;

/// Draws a model at its node.
class ModelRenderer : public EngineComponent {
public:
    AssetRef<Model> model;
    AssetRef<Material> material;  ///< may be null
    std::optional<Color> color;   ///< in place of the material's
    std::optional<Color> paint;   ///< in place of the material's
    Vec2 textureOffset{0};
    /// A camera whose texture is shown, unlit, stretched over the model's x and y as seen looking along its z.
    Ref<Camera> camera;
    bool castShadows = true;
    /// Merged with its static neighbours, and so nearly free. It may be hidden or moved now and then; any other change
    /// shows only once it has been enabled anew.
    bool isStatic = false;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    const Material& MaterialOrDefault() const;
    Color ShownColor() const { return color.value_or(MaterialOrDefault().color); }
    Color ShownPaint() const { return paint.value_or(MaterialOrDefault().paint); }
    /// The edited mesh if there is one, else the asset; null with neither.
    const Model* ShownModel() const { return ownModel_ ? ownModel_.get() : model.get(); }

    /// This renderer's own copy of the full mesh. Call it anew for each change.
    Mesh& EditMesh();
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    friend class RenderScene;
    friend class GpuCache;
    friend class StaticBatcher;

    bool CanMerge() const;

    std::shared_ptr<Model> ownModel_;
    uint32_t revision_ = 0;  ///< grows with each change that makes a copy on the GPU stale
    size_t slot_ = 0;
    bool merged_ = false;
};

}  // namespace Dunvark
