#include "Engine/Rendering/Model.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Modeling/Solid.h"

namespace Dunvark {
namespace {

/// The lengths, in pixels, at which plainer meshes are tried.
constexpr float LevelPixels[] = {1000, 400, 160, 64, 32, 16, 8, 4};
constexpr float VanishingPixels = 1.5f;
/// A level costs memory and a draw of its own, so it may keep at most this share of the triangles before it.
constexpr float WorthwhileShare = 0.7f;

Model::Level BuildLevel(const Solid& solid, float error) {
    Model::Level level{solid.Build(error), error};
    level.mesh.RecalculateBounds();
    return level;
}

}  // namespace

REGISTER_ASSET(Model);

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
    AssetFieldContext context;
    auto model = std::make_shared<Model>();
    model->source = std::make_shared<Solid>(FromValue<Solid>(file.Parse(), context));
    model->levels.push_back(BuildLevel(*model->source, 0));
    Demand(!model->FullMesh().indices.empty(), "the model has no surface");

    const Vec3 size = model->FullMesh().bounds.size;
    const float length = std::max({size.x, size.y, size.z});
    for (float pixels : LevelPixels) {
        Level level = BuildLevel(*model->source, length / pixels);
        // Something made only of small parts is still seen as a whole.
        if (level.mesh.indices.empty()) break;
        const auto before = static_cast<float>(model->levels.back().mesh.indices.size());
        if (static_cast<float>(level.mesh.indices.size()) <= before * WorthwhileShare) {
            model->levels.push_back(std::move(level));
        }
    }
    model->levels.push_back({.error = length / VanishingPixels});
    return model;
}

}  // namespace Dunvark
