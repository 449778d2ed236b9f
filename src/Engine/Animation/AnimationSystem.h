#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Animator;
class LimbSolver;

/// The running animators and limb solvers, each in the order in which they were enabled.
class AnimationSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(LimbSolver& solver);
    void Remove(LimbSolver& solver);

    /// Before the late steps: takes back the last frame's limb solves, then advances and poses the animators.
    void Animate();
    /// After the late steps, so that a solver has the last word.
    void SolveLimbs();

private:
    std::vector<Ref<Animator>> animators_;  ///< a removal leaves a gap until the next frame
    std::vector<Ref<LimbSolver>> solvers_;
};

/// The running engine's animation.
AnimationSystem& Animations();

}  // namespace Dunvark
