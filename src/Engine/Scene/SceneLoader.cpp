/*
 * Keeps one pending load and moves it on in EndFrame. Load and LoadInBackground only register it;
 * they differ in the steps per frame and in who allows the activation. Activate then swaps the
 * built tree in for the current scene.
 */
#include "Engine/Scene/SceneLoader.h"

#include <limits>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Private/TreeBuilder.h"
#include "Engine/Scene/World.h"

namespace Dunvark {
namespace {

/// A node takes two steps, so a map of 10,000 is built in 40 frames.
constexpr size_t BackgroundStepsPerFrame = 500;

}  // namespace

void SceneLoader::Load(std::string_view name) {
    Begin(name, std::numeric_limits<size_t>::max());
    pending_->AllowActivation();
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(std::string_view name) {
    Begin(name, BackgroundStepsPerFrame);
    return pending_;
}

void SceneLoader::Begin(std::string_view name, size_t stepsPerFrame) {
    // Whoever started the earlier load may still hold it and learns from HasFailed that it was
    // replaced.
    if (pending_) pending_->Fail();
    pending_ = std::make_shared<SceneLoad>(std::string(name));
    stepsPerFrame_ = stepsPerFrame;
}

void SceneLoader::EndFrame() {
    if (!pending_) return;
    // A built scene that waits comes through here every frame; its builder has no steps left, so
    // nothing is redone.
    if (pending_->Build(stepsPerFrame_) && pending_->activationAllowed_) {
        // Callbacks of the change may ask for the next load.
        Activate(*std::exchange(pending_, nullptr));
    } else if (pending_->HasFailed()) {
        pending_.reset();
    }
}

void SceneLoader::Activate(SceneLoad& load) {
    auto roots = std::exchange(load.builder_, nullptr)->Finish();
    CurrentWorld().ClearScene();
    currentName_ = load.name_;
    // Set before Adopt, so that callbacks run from there already find the load done.
    load.progress_ = 1;
    Log::Info("Entering scene {}", currentName_);
    CurrentWorld().Adopt(std::move(roots));
}

}  // namespace Dunvark
