#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class HandGuide;

/// After the animation: offsets the weapon's bone by the data of the weapon it shows, and bends both arms to it.
class FixedWeaponArm : public Component {
public:
    using Arm = std::array<Ref<Node>, 3>;  ///< upper arm, forearm, hand

    Ref<Node> boneWeapon;  ///< the animation must rewrite its pose every frame
    Ref<Node> armLeftTarget;
    float armLeftWeightPosition = 1;
    float armLeftWeightRotation = 1;
    Arm armLeftHierarchy;
    Ref<Node> armRightTarget;
    float armRightWeightPosition = 1;
    float armRightWeightRotation = 1;
    Arm armRightHierarchy;
    Ref<Node> hint;  ///< optional; both elbows bend towards it
    float weightHint = 0;
    bool maintainTargetPositionOffset = false;
    bool maintainTargetRotationOffset = false;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

    /// Bends each arm to its target, as far as its weight goes.
    void Compute(float weightLeft, float weightRight);

private:
    void Solve(const Arm& arm, const Node& target, float positionWeight, float rotationWeight) const;

    std::vector<Ref<HandGuide>> guides_;
};

}  // namespace Dunvark
