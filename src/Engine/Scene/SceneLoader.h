#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/SceneLoad.h"

namespace Dunvark {

/// Replaces the world's scene by one from `Scenes/`, as the last thing in a frame. A missing or broken scene is
/// logged and the current one stays. One load is under way at a time: the last one asked for.
class SceneLoader {
public:
    /// Takes effect at the end of this frame; when asked for during a scene change, at the end of the next.
    void Load(std::string_view name);
    /// Builds a fixed slice of the scene each frame, so that history repeats, then waits for AllowActivation.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
    /// Empty before the first scene. The old name while a scene is torn down, the new one while it is created.
    const std::string& CurrentName() const { return currentName_; }

    /// For the frame loop; never from inside a callback.
    void EndFrame();

private:
    void Begin(std::string_view name, size_t stepsPerFrame);
    void Activate(SceneLoad& load);

    std::string currentName_;
    std::shared_ptr<SceneLoad> pending_;
    size_t stepsPerFrame_ = 0;
};

/// The running engine's scene loader.
SceneLoader& Scenes();

}  // namespace Dunvark
