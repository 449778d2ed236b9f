/*
 * Tilts the node by angles worked out from the mouse and the strafe input. OnStart stores the rest
 * rotation and finds the player's data; each frame SwayAngles turns the input into limited angles,
 * and OnFrame eases the node towards them on top of the rest rotation.
 */
#include "Game/GamePlay/Player/Sway/WeaponTiltSway.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/Sway/StrafeInput.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponTiltSway);

void WeaponTiltSway::DeclareFields(Fields& fields) {
    FIELD(slowDownViewMul);
    FIELD(slowDownMoveMul);
    FIELD(baseRotationAmount);
    FIELD(baseMaxRotationAmount);
    FIELD(baseMoveSwayXMul);
    FIELD(smoothAmount);
    FIELD(useRotationX);
    FIELD(useRotationY);
    FIELD(useRotationZ);
    FIELD(useRotationMoveX);
}

void WeaponTiltSway::OnStart() {
    rootDataBind = GetNode().GetInParents<PlayerRootDataBind>();
    initialRotation = GetNode().LocalRotation();
}

void WeaponTiltSway::OnFrame() {
    const Ref<WeaponBase> weapon = rootDataBind ? rootDataBind->WeaponInHand() : nullptr;
    // Leaves the rotation as it stands while an attachment is switched, rather than easing it back
    // to rest.
    if (weapon && weapon->isSwitchingAttachment) return;
    // The sway is multiplied on the left, so it turns about the parent's axes, whatever the rest
    // rotation is.
    const Quat target = FromEuler(SwayAngles(weapon && weapon->isAiming)) * initialRotation;
    GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), target, Time().Delta() * smoothAmount));
}

Vec3 WeaponTiltSway::SwayAngles(bool aiming) const {
    const float rotationAmount = baseRotationAmount * (aiming ? slowDownViewMul : 1);
    const float maxRotationAmount = baseMaxRotationAmount * (aiming ? slowDownViewMul : 1);
    // The strafe's share is cut twice while aiming, since it is also multiplied by rotationAmount:
    // 5 * 0.05 * 0.1 = 0.025 degrees for a full strafe.
    const float moveSwayXMul = baseMoveSwayXMul * (aiming ? slowDownMoveMul : 1);
    // Against the turn and the strafe.
    const float inputX = -InputMgr::Instance().GetMouseHorizontalValue();
    const float inputY = -InputMgr::Instance().GetMouseVerticalValue();
    const float inputMoveX = -StrafeInput();
    const auto limited = [&](float degrees) { return std::clamp(degrees, -maxRotationAmount, maxRotationAmount); };
    const float yaw = limited(inputX * rotationAmount);
    const float pitch = -limited(inputY * rotationAmount);
    const float lean = useRotationMoveX ? limited(rotationAmount * inputMoveX * moveSwayXMul) : 0;
    // Yaw and lean are limited one by one, so their sum on the z axis can reach twice the limit,
    // 12 degrees by default.
    return {useRotationX ? pitch : 0, useRotationY ? yaw : 0, useRotationZ ? yaw + lean : 0};
}

}  // namespace Dunvark
