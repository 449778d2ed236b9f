/*
 * Gives one node the local rotation of another every late frame while canFollow is set, and rolls
 * an offset node once.
 */
#include "Game/GamePlay/Player/Sway/RotWithArmAnimation.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float OffsetRollDegrees = 36.7f;

}  // namespace

REGISTER_COMPONENT(RotWithArmAnimation);

void RotWithArmAnimation::DeclareFields(Fields& fields) {
    FIELD(followedTrans);
    FIELD(selfTrans);
    FIELD(offsetTrans);
    FIELD(canFollow);
}

void RotWithArmAnimation::OnCreate() {
    if (offsetTrans) offsetTrans->SetLocalEuler({0, 0, OffsetRollDegrees});
}

void RotWithArmAnimation::OnLateFrame() {
    // Local rotations are copied, so the nodes match in the world only under equally turned
    // parents.
    if (canFollow && followedTrans && selfTrans) selfTrans->SetLocalRotation(followedTrans->LocalRotation());
}

}  // namespace Dunvark
