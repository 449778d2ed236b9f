/*
 * Eases the node towards a roll set by the strafe input. OnStart stores the rest rotation, OnFrame
 * picks the multiplier for aiming, and OnLateFrame builds the target from both.
 */
#include "Game/GamePlay/Player/Sway/WeaponMoveRotSway.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/Sway/StrafeInput.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponMoveRotSway);

void WeaponMoveRotSway::DeclareFields(Fields& fields) {
    FIELD(enableMoveRot);
    FIELD(slowActionMoveMul);
    FIELD(rotSmoothAmount);
    FIELD(maxRotAmount);
    FIELD(inputSpeedAmount);
}

void WeaponMoveRotSway::OnStart() {
    rootDataBind = GetNode().GetInParents<PlayerRootDataBind>();
    initialRotation = GetNode().LocalRotation();
}

void WeaponMoveRotSway::OnFrame() {
    const Ref<WeaponBase> weapon = rootDataBind ? rootDataBind->WeaponInHand() : nullptr;
    moveSwayXMul = weapon && weapon->isAiming ? slowActionMoveMul : 1;
}

void WeaponMoveRotSway::OnLateFrame() {
    const float strafe = enableMoveRot ? StrafeInput() : 0;
    // With the defaults a full strafe of 1 gives -5 degrees, just at the limit; while aiming it
    // gives -5 * 0.25 = -1.25.
    const float roll = std::clamp(-strafe * inputSpeedAmount * moveSwayXMul, -maxRotAmount, maxRotAmount);
    const Quat target = AngleAxis(roll, Axis::Forward) * initialRotation;
    // Closes a share of the gap each frame: at 10 and a frame of 0.02 s, a fifth of it.
    GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), target, Time().Delta() * rotSmoothAmount));
}

}  // namespace Dunvark
