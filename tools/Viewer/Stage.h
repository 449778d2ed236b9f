#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "ViewOptions.h"

namespace Dunvark {

/// Replaces the world by one subject, a template, model or scene, and takes its pictures.
class Stage {
public:
    /// Throws when the subject is missing or broken.
    Stage(Engine& engine, const std::string& subject, const ViewOptions& options);

    /// Its size and the triangles at each level of detail.
    std::string Describe() const;
    std::vector<Bitmap> TakePictures();

private:
    void Load(Engine& engine);
    void Restyle(ModelRenderer& renderer) const;
    void AddStudio();
    void AddLabel() const;
    void AddCamera();
    /// The nearest place in that direction from which the whole subject is seen.
    Vec3 FramingEye(Vec3 target, float yaw, float pitch) const;
    Bitmap Shoot(Vec3 eye, Vec3 target);
    Bitmap CaptureCutOut(float backdropDistance);

    std::string subject_;
    const ViewOptions& options_;
    bool isScene_ = false;
    std::vector<Ref<ModelRenderer>> renderers_;
    Bounds bounds_{Vec3(0), Vec3(2)};
    Ref<Camera> camera_;
    Ref<Environment> studio_;
};

}  // namespace Dunvark
