/*
 * Runs animation in two steps per frame. Animate first takes back the limb solves of the last
 * frame and then advances the animators, and SolveLimbs bends the limbs again afterwards.
 * Components add and remove themselves as they are enabled and disabled.
 */
#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LimbSolver.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Private/RenderScene.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

void AnimationSystem::Add(Animator& animator) { animators_.emplace_back(&animator); }

// The entry is blanked, not erased, since an event may disable an animator while Animate walks the
// list by index. Animate drops the blanks before its next walk.
void AnimationSystem::Remove(Animator& animator) { std::ranges::replace(animators_, Ref(&animator), Ref<Animator>()); }

void AnimationSystem::Add(LimbSolver& solver) { solvers_.emplace_back(&solver); }

void AnimationSystem::Remove(LimbSolver& solver) { std::erase(solvers_, Ref(&solver)); }

void AnimationSystem::Animate() {
    // The order is reversed because solvers may share a bone: the later one recorded the earlier
    // one's result as its starting rotation.
    for (auto solver = solvers_.rbegin(); solver != solvers_.rend(); ++solver) (*solver)->Undo();

    const Ref<Camera> camera = Graphics().Scene().ScreenCamera();
    const auto viewpoint = camera ? std::optional(camera->GetNode().Position()) : std::nullopt;
    std::erase(animators_, Ref<Animator>());
    // By index: an event may enable more. The index also spreads the distant ones' poses over the frames.
    for (size_t i = 0, count = animators_.size(); i < count; ++i) {
        if (Animator* animator = animators_[i].Get()) {
            animator->Animate(Time().Delta(), viewpoint, Time().FrameCount() + i);
        }
    }
}

void AnimationSystem::SolveLimbs() {
    for (const Ref<LimbSolver>& solver : solvers_) solver->Guard([&] { solver->Solve(); });
}

}  // namespace Dunvark
