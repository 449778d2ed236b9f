#pragma once

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Bends a two-bone limb towards a target after the late steps, and takes that back before the next animation.
class LimbSolver : public EngineComponent {
public:
    std::array<Ref<Node>, 3> bones;  ///< upper, lower, tip
    Ref<Node> target;
    Ref<Node> hint;  ///< optional; the middle joint bends towards it as far as the position weight goes

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float PositionWeight() const { return Clamp01(positionWeight_); }
    void SetPositionWeight(float weight) { positionWeight_ = weight; }
    float RotationWeight() const { return Clamp01(rotationWeight_); }
    void SetRotationWeight(float weight) { rotationWeight_ = weight; }

private:
    friend class AnimationSystem;

    struct Change {
        Ref<Node> bone;
        Quat before = NoRotation;
        Quat after = NoRotation;
    };

    void Solve();
    void Undo();

    float positionWeight_ = 1;
    float rotationWeight_ = 1;
    std::array<Change, 3> changes_;
};

}  // namespace Dunvark
