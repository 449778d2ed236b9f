/*
 * Moves the view between hip and aimed pose and shifts the weapon aside while its attachments are
 * switched. On each frame UpdateAimState decides whether the weapon is aimed, passes that to the
 * arms and scopes, and lets BlendView pull the offset and both cameras towards the matching
 * target. UpdateAttachmentNode does the same on a separate node, so the two movements add up
 * without overwriting each other.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/Equip/Weapon/ScopeCamNode.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float AimedFieldOfView = 60;  // degrees
constexpr float CurveRate = 5;          // the aim curve's time, a second
constexpr float AttachmentRate = 15;    // 1/s
constexpr AnimationId AimInputParameter = "aimInput";

}  // namespace

Vec3 WeaponBase::GetAimPosBySight() const {
    switch (aimSightType) {
        case AimSightType::IronSight: return weaponProperty->ironSightAimPosOffset;
        case AimSightType::ReddotSquare: return weaponProperty->reddotSquareAimPosOffset;
        case AimSightType::ReddotCircle: return weaponProperty->reddotCircleAimPosOffset;
        case AimSightType::ReddotHolo: return weaponProperty->reddotHoloAimPosOffset;
        case AimSightType::Acog_x2: return weaponProperty->acogX2AimPosOffset;
        case AimSightType::Sniper_x6: return weaponProperty->sniperX6AimPosOffset;
    }
    // Reached only by a value outside the enumerators; the weapon then keeps its hip position.
    return weaponProperty->notAimPosOffset;
}

void WeaponBase::UpdateAimState() {
    // Worked out afresh on each frame from the held key, so aiming resumes by itself once a reload
    // or throw is over.
    isAiming = isHoldAimKey && !isReloading && !isChangingWeapon && !isSwitchingAttachment && !IsHookInUse() &&
               !IsThrowingGrenade();
    // Moves at a steady rate: with aimInputSmooth at 5, the way from 0 to 1 takes 0.2 s.
    aimInputVar = MoveTowards(aimInputVar, isAiming ? 1.0f : 0.0f, Time().Delta() * weaponProperty->aimInputSmooth);
    Arms().SetFloat(AimInputParameter, aimInputVar);
    OtherAimAction();
    for (const Ref<ScopeCamNode>& scope : scopeCamNodeList) scope->UpdateAimOtherAction(isAiming, aimSightType);

    if (isAiming) {
        // Clears the timer of the opposite direction, so each change between hip and aim starts
        // its curve from the beginning.
        aimOutCurveTimer = 0;
        BlendView(GetAimPosBySight(), AimedFieldOfView, aimInCurveTimer);
    } else {
        aimInCurveTimer = 0;
        BlendView(weaponProperty->notAimPosOffset, weaponProperty->camBaseFov, aimOutCurveTimer);
    }
}

void WeaponBase::BlendView(Vec3 offset, float fieldOfView, float& curveTimer) {
    // The timer belongs to the caller's direction. At a rate of 5, it reaches 1 on the curve after
    // 0.2 s.
    curveTimer += Time().Delta() * CurveRate;
    // A share of the gap that is left and not of the whole way. With a curve value of 1, a frame
    // of 0.02 s and a smoothing of 10, the share is 0.2, so the movement slows down near its
    // target.
    const float pace = weaponProperty->aimSmoothCurve.Evaluate(curveTimer) * Time().Delta();
    Node& holder = *rootDataBind->weaponAimOffsetTrans;
    holder.SetLocalPosition(Lerp(holder.LocalPosition(), offset, pace * weaponProperty->aimPosOffsetSmooth));
    for (const Ref<Camera>& camera : {rootDataBind->weaponCam, rootDataBind->mainCam}) {
        camera->fieldOfView = Lerp(camera->fieldOfView, fieldOfView, pace * weaponProperty->camFovAimSmooth);
    }
}

void WeaponBase::UpdateAttachmentNode() {
    const Vec3 position = isSwitchingAttachment ? weaponProperty->changeAttachmentNodePos : Vec3(0);
    const Vec3 euler = isSwitchingAttachment ? weaponProperty->changeAttachmentNodeEuler : Vec3(0);
    // At 60 frames a second this is 15 / 60, a quarter of the remaining gap on each frame.
    const float share = Time().Delta() * AttachmentRate;
    Node& holder = *rootDataBind->weaponAttachmentOffsetTrans;
    holder.SetLocalPosition(Lerp(holder.LocalPosition(), position, share));
    holder.SetLocalEuler(ToolKit::LerpEulerAngle(holder, euler, share));
}

}  // namespace Dunvark
