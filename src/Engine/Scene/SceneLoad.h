#pragma once

#include <memory>
#include <string>

namespace Dunvark {

class TreeBuilder;

/// A scene on its way in. SceneLoader moves it on at the end of each frame.
class SceneLoad {
public:
    /// Where the progress stays while a built scene waits for AllowActivation.
    static constexpr float ReadyProgress = 0.9f;

    explicit SceneLoad(std::string name);
    ~SceneLoad();

    /// 0..1; 1 once the scene has replaced the one before it.
    float Progress() const { return progress_; }
    void AllowActivation() { activationAllowed_ = true; }
    bool IsDone() const { return progress_ == 1; }
    /// The scene is missing or broken, or a later load took this one's place.
    bool HasFailed() const { return failed_; }

private:
    friend class SceneLoader;

    /// True once the scene is built. A failure is logged.
    bool Build(size_t steps);
    void Fail();

    std::string name_;
    std::unique_ptr<TreeBuilder> builder_;
    float progress_ = 0;
    bool activationAllowed_ = false;
    bool failed_ = false;
};

}  // namespace Dunvark
