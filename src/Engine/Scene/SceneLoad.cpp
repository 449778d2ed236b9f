/*
 * Reads a scene file and builds its nodes in slices. The first Build creates the builder, later
 * ones advance it, and an exception drops it through Fail. A finished tree stays in builder_ until
 * SceneLoader takes it.
 */
#include "Engine/Scene/SceneLoad.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Private/RecipeReader.h"
#include "Engine/Scene/Private/TreeBuilder.h"

namespace Dunvark {
namespace {

/// Lets the asset store check scene files. A scene that is played is built afresh and not kept.
struct SceneFile {
    static constexpr std::string_view Extension = ".scene.json";

    static std::shared_ptr<SceneFile> Load(const AssetFile& file) {
        // The tree is dropped at once: only an exception from reading or building matters here.
        TreeBuilder(ReadSceneRecipe(file)).Finish();
        return std::make_shared<SceneFile>();
    }
};

REGISTER_ASSET(SceneFile);

}  // namespace

SceneLoad::SceneLoad(std::string name) : name_(std::move(name)) {}

// Defined here because the header only declares TreeBuilder, which unique_ptr must see whole to
// delete.
SceneLoad::~SceneLoad() = default;

bool SceneLoad::Build(size_t steps) {
    const std::string path = "Scenes/" + name_;
    try {
        if (!builder_)
            builder_ = std::make_unique<TreeBuilder>(ReadSceneRecipe(Assets().Read(path, SceneFile::Extension)));
        builder_->Advance(steps);
    } catch (const std::exception& error) {
        Log::Error("{}{}: {}", path, SceneFile::Extension, error.what());
        Fail();
        return false;
    }
    // A half-built scene shows 0.9 * 0.5 = 0.45.
    progress_ = ReadyProgress * builder_->Progress();
    return builder_->IsDone();
}

void SceneLoad::Fail() {
    failed_ = true;
    builder_.reset();
}

}  // namespace Dunvark
