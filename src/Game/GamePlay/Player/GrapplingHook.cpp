/*
 * Runs a hook shot from the trigger to the release. ShootHook casts from the camera, and Launch
 * puts the movement into its throwing state; the movement then calls back each frame, first until
 * the head is close to the bite and then until the player is. The movement's state is the one
 * record of whether the hook is in use, so the frame methods and CancelHook ask it. The arm's
 * blend runs beside this as a routine of its own.
 */
#include "Game/GamePlay/Player/GrapplingHook.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LimbSolver.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Player/GrappleEffect.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

using enum PlayerMovementState;

constexpr AnimationId HookFly = "hookFly";
constexpr float ArmBlendRate = 10;  // 1/s

}  // namespace

REGISTER_COMPONENT(GrapplingHook);

void GrapplingHook::DeclareFields(Fields& fields) {
    FIELD(playerStopMinDis);
    FIELD(hookStopMinDis);
    FIELD(hookFlySpeed);
    FIELD(playerBodyFlySpeed);
}

void GrapplingHook::OnCreate() {
    rootDataBind = GetNode().GetInParents<PlayerRootDataBind>();
    grappleEffect = GetNode().Get<GrappleEffect>();
    hookGearAs = GetNode().Get<SoundSource>();
    StowHead();
}

void GrapplingHook::OnFrame() {
    // The player moves while he is pulled, so the direction is worked out anew from where he is
    // now.
    if (GetIsUsingHook()) AimPull();
}

void GrapplingHook::OnLateFrame() {
    if (GetIsUsingHook()) rootDataBind->fpGrappleHookMeshTrans->SetPose(headPosition_, headRotation_);
}

void GrapplingHook::OnDisable() {
    CancelHook();
    // CancelHook may have just started a blend down to 0. It is stopped afterwards and the weight
    // set at once, as the blend needs further frames.
    armBlend_.Stop();
    SetArmWeight(0);
}

void GrapplingHook::ShootHook() {
    if (!IsRunning() || GetIsUsingHook()) return;
    const std::optional<Hit> hit = CastShot();
    if (!hit) return;
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (weapon && weapon->isReloading) weapon->InterruptReload();
    // Comes before Launch: once the state is the throw, StopRunSlide returns early and would not
    // reset the slide's velocity.
    rootDataBind->myCharacterController->StopRunSlide();
    Dispatcher::TriggerEvent(EventCode::OnSuccessUseHook);
    SoundMgr::Instance().PlaySfxByAudioSource(hookGearAs, ResMgr::Instance().GetSfxClip("Sfx_HookGear"));
    Launch(hit->point);
    RaiseArm();
}

void GrapplingHook::CancelHook() {
    if (GetIsUsingHook()) ForceCancelHook();
}

void GrapplingHook::ForceCancelHook() {
    SoundMgr::Instance().StopSoundByAs(hookGearAs);
    rootDataBind->fpHookFlyVfx->Stop();
    rootDataBind->fpHookFlyPlayerAnmt->SetBool(HookFly, false);
    grappleEffect->StopGrapple();
    StowHead();
    // From here on GetIsUsingHook is false, so whoever handles the event below finds the hook
    // already free.
    rootDataBind->myCharacterController->playerMovementState = PlayerNormalMove;
    BlendArmTo(0);
    Dispatcher::TriggerEvent(EventCode::OnCancelHook);
}

bool GrapplingHook::GetIsUsingHook() const { return rootDataBind->myCharacterController->IsUsingHook(); }

Vec3 GrapplingHook::GetFpHookRayHitPoint() const { return CastShot().value_or(Hit{}).point; }

void GrapplingHook::UpdateHookFlyingToHitPos() {
    // Covers a share of what is left, not a fixed distance: at 60 frames a second it halves the
    // way, so from 20 m the head is within 0.1 m on the eighth step.
    headPosition_ = Lerp(headPosition_, hookShotHitPosition, Time().Delta() * hookFlySpeed);
    grappleEffect->SetGrapplePoint(headPosition_);
    if (!ToolKit::CompDisV3Smaller(headPosition_, hookShotHitPosition, hookStopMinDis)) return;
    rootDataBind->myCharacterController->playerMovementState = PlayerFlyingByHook;
    rootDataBind->fpHookFlyVfx->Play();
    rootDataBind->fpHookFlyPlayerAnmt->SetBool(HookFly, true);
}

void GrapplingHook::UpdatePlayerState() {
    const Vec3 player = rootDataBind->GetNode().Position();
    if (ToolKit::CompDisV3Smaller(player, hookShotHitPosition, playerStopMinDis)) ForceCancelHook();
}

std::optional<Hit> GrapplingHook::CastShot() const {
    const Node& eyes = rootDataBind->mainCam->GetNode();
    return CastRay(eyes.Position(), eyes.Forward(), rootDataBind->maxHookDis,
                   {rootDataBind->hookCheckLayerMask, Zones::Skip});
}

void GrapplingHook::Launch(Vec3 bite) {
    hookShotHitPosition = bite;
    AimPull();
    // DoGrapple below casts along this node's forward and hides the rope if it meets nothing, so
    // the node has to face the bite first.
    GetNode().LookAt(bite);
    headPosition_ = GetNode().Position();
    headRotation_ = GetNode().Rotation();
    rootDataBind->fpGrappleHookMeshTrans->SetActive(true);
    grappleEffect->DoGrapple();
    // Replaces the point that DoGrapple found, as the rope is to end at the head, which is still
    // at the launcher.
    grappleEffect->SetGrapplePoint(headPosition_);
    rootDataBind->myCharacterController->playerMovementState = PlayerThrowHook;
}

void GrapplingHook::AimPull() { hookShotDir = Normalized(hookShotHitPosition - rootDataBind->GetNode().Position()); }

void GrapplingHook::StowHead() {
    rootDataBind->fpGrappleHookMeshTrans->SetLocalPose(Vec3{0}, NoRotation);
    rootDataBind->fpGrappleHookMeshTrans->SetActive(false);
}

void GrapplingHook::RaiseArm() {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (!weapon) return;
    const WeaponPropertySObj& data = *weapon->weaponProperty;
    rootDataBind->fpHookLimbIkTarget->SetLocalPose(data.hookFlyingHandPos, FromEuler(data.hookFlyingHandEuler));
    BlendArmTo(1);
}

void GrapplingHook::BlendArmTo(float weight) {
    // Two blends at once would pull the weight towards different ends.
    armBlend_.Stop();
    armBlend_ = StartRoutine(*this, BlendArm(weight));
}

Routine GrapplingHook::BlendArm(float weight) {
    const Ref<LimbSolver> arm = rootDataBind->fpHookLeftHandLimbIk_Upperarm_l;
    while (arm->PositionWeight() != weight) {
        // MoveTowards does not overshoot, so the exact comparison above ends the loop; from 0 to 1
        // takes a tenth of a second.
        SetArmWeight(MoveTowards(arm->PositionWeight(), weight, ArmBlendRate * Time().Delta()));
        co_yield Wait::NextFrame();
    }
}

void GrapplingHook::SetArmWeight(float weight) {
    rootDataBind->fpHookLeftHandLimbIk_Upperarm_l->SetPositionWeight(weight);
    rootDataBind->fpHookLeftHandLimbIk_Upperarm_l->SetRotationWeight(weight);
}

}  // namespace Dunvark
