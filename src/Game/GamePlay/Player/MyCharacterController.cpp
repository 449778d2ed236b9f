/*
 * Adds sliding, hook flight, vaulting and weapon-dependent speeds to a first-person controller,
 * through steps that it overrides. playerMovementState picks what a step does: normal movement
 * reads the input and leaves the motion to the base class, while a slide or a pull by the hook
 * sets its own. The hook writes the same state, so a slide starts from normal movement alone and
 * the hook ends a slide before it launches. isRunning is worked out in the animation step and used
 * by the input step, the slide and the footsteps.
 */
#include "Game/GamePlay/Player/MyCharacterController.h"

#include "Engine/Character/CharacterMotor.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/VaultController.h"

namespace Dunvark {
namespace {

using enum PlayerMovementState;

constexpr float WalkSpeed = 4;             // m/s
constexpr float JumpHeight = 1.1f;         // m
constexpr float RunningJumpHeight = 1.4f;  // m

Vec3 MoveInput() {
    const InputMgr& input = InputMgr::Instance();
    if (!input.UseMobileJoyStick) return {input.GetHorizontalRawInput(), 0, input.GetVerticalRawInput()};
    // With `--editor` the keys walk him too, so that a map can be tried out without the stick.
    if (App().IsEditor()) {
        const Vec3 keys{Input().RawAxis("Horizontal"), 0, Input().RawAxis("Vertical")};
        if (keys != Vec3(0)) return keys;
    }
    // Fine control near the stick's centre, and full speed well before the rim, where he runs.
    return Vec3{JoystickLeft::PositionX, 0, JoystickLeft::PositionY} * (JoystickLeft::GetStickDragRatio() * 2);
}

}  // namespace

REGISTER_COMPONENT(MyCharacterController);

void MyCharacterController::DeclareFields(Fields& fields) {
    FirstPersonController::DeclareFields(fields);
    FIELD(slowMoveScale);
    FIELD(crouchHeight);
    FIELD(standHeight);
    FIELD(standCrouchSmooth);
    FIELD(crouchFootstepFrequency);
    FIELD(walkFootstepFrequency);
    FIELD(runFootstepFrequency);
    FIELD(runSlideDuration);
    FIELD(runSlideImpulse);
    FIELD(runSlideAnimationCurve);
    FIELD(runSlidePosSmooth);
    FIELD(runSlideLocalPos);
    FIELD(runSlideLocalEuler);
}

void MyCharacterController::OnCreate() {
    rootDataBind = GetNode().Get<PlayerRootDataBind>();
    mouseLook = rootDataBind->myMouseLook;
    cameraPivot = rootDataBind->cameraPivot;
    cameraNode = rootDataBind->cameraRecoilHolder;
    // The base class is set up last, so that the look and the camera nodes are in place when its
    // OnCreate runs.
    FirstPersonController::OnCreate();
}

void MyCharacterController::OnDisable() {
    StopRunSlide();
    isRunning = false;
    playerInAirTime = maxTimeInAir = 0;
}

void MyCharacterController::RunSlide() {
    if (playerMovementState != PlayerNormalMove) return;
    playerMovementState = PlayerRunSlide;
    // Fixed for the whole slide, so turning the view does not steer it.
    cacheCurRunSlideDirection = Normalized(GetNode().LocalRotation() * Axis::Forward);
    runSlideTime = 0;
    SoundMgr::Instance().PlaySfx("Sfx_RunSlide");
}

void MyCharacterController::ReceiveRunSlideInput() {
    if (isRunning) RunSlide();
}

void MyCharacterController::StopRunSlide() {
    // The hook and OnDisable call this in whatever state he is. Without the check it would reset a
    // hook state to normal movement and cut his velocity.
    if (!isRunSliding()) return;
    playerMovementState = PlayerNormalMove;
    // On the ground he stops dead; in the air the upward or downward part stays, so (5, -3, 2)
    // becomes (0, -3, 0) when he stands upright.
    Motor().SetVelocity(IsGrounded() ? Vec3{0} : Project(Motor().Velocity(), GetNode().Up()));
}

bool MyCharacterController::IsUsingHook() const {
    return playerMovementState == PlayerThrowHook || playerMovementState == PlayerFlyingByHook;
}

void MyCharacterController::InputStep() {
    if (playerMovementState == PlayerNormalMove) return ReadMoveInput();
    // A slide keeps him crouched, and in the two hook states this clears a crouch that was
    // requested before.
    crouchRequested = isRunSliding();
    if (playerMovementState == PlayerThrowHook) {
        rootDataBind->grapplingHook->UpdateHookFlyingToHitPos();
    } else if (playerMovementState == PlayerFlyingByHook) {
        rootDataBind->grapplingHook->UpdatePlayerState();
    }
}

void MyCharacterController::AnimationStep() {
    const InputMgr& input = InputMgr::Instance();
    isRunning = input.GetKey_ForwardMove() && input.GetKey_Run() && !input.GetKey_BackMove() && CanRun();
    baseJumpHeight = isRunning ? RunningJumpHeight : JumpHeight;
    AnimateArms();
    PlayFootsteps();
    OffsetArms();
    // Comes after isRunning is set, since a slide needs it to be true.
    if (!input.UseMobileJoyStick && input.GetKeyDown_RunSlide()) ReceiveRunSlideInput();
    FollowJumpAndLanding();
}

void MyCharacterController::MovementStep() {
    switch (playerMovementState) {
        case PlayerNormalMove:
            if (IsSwitchingAttachment()) moveDirection = Vec3{0};
            if (!rootDataBind->vaultController->isClimbing) FirstPersonController::MovementStep();
            break;
        case PlayerThrowHook: FirstPersonController::MovementStep(); break;
        case PlayerFlyingByHook: {
            const GrapplingHook& hook = *rootDataBind->grapplingHook;
            moveDirection = Vec3{0};
            FirstPersonController::MovementStep();
            // Set after the base step, so that the pull replaces whatever velocity that step left.
            Motor().SetVelocity(hook.hookShotDir * hook.playerBodyFlySpeed);
            break;
        }
        case PlayerRunSlide: SlideStep(); break;
    }
}

void MyCharacterController::ViewStep() {
    const Vec3 pivot = cameraPivot->LocalPosition();
    const Vec3 goal{0, IsCrouching() ? crouchHeight : standHeight, pivot.z};
    // The eyes sink from 1.5 m to 1.25 m at 4 m/s, which takes about 0.06 s.
    cameraPivot->SetLocalPosition(MoveTowards(pivot, goal, standCrouchSmooth * Time().Delta()));
    // FollowJumpAndLanding compares his next height with this one to tell a fall from a rise.
    nextPosY = GetNode().Position().y;
}

bool MyCharacterController::IsSlowed() const {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    return IsCrouching() || (weapon && weapon->isAiming);
}

bool MyCharacterController::IsSwitchingAttachment() const {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    return weapon && weapon->isSwitchingAttachment;
}

bool MyCharacterController::CanRun() const {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (weapon && (weapon->isFireOnRunningDelay || weapon->isChangingWeapon)) return false;
    return playerMovementState == PlayerNormalMove && IsGrounded() && !IsSlowed() && !IsSwitchingAttachment() &&
           !rootDataBind->vaultController->isClimbing;
}

bool MyCharacterController::WantsJump() const {
    const InputMgr& input = InputMgr::Instance();
    if (!input.GetKey_Jump()) return false;
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    // During a reload the jump goes ahead without asking for a vault. Otherwise jump and forward
    // together at a vault trigger are not a jump.
    if (weapon && weapon->isReloading) return true;
    const bool vaults = input.GetKey_ForwardMove() && rootDataBind->vaultController->CheckIsRayHitVaultTrigger();
    return !vaults;
}

void MyCharacterController::ReadMoveInput() {
    // With empty hands the speeds stay as they were last set. With a weapon they are 4 m/s, or 2
    // m/s while he aims or crouches.
    if (rootDataBind->WeaponInHand()) {
        forwardSpeed = backwardSpeed = strafeSpeed = WalkSpeed * (IsSlowed() ? slowMoveScale : 1);
    }
    moveDirection = MoveInput();
    runRequested = isRunning;
    jumpRequested = WantsJump();
    crouchRequested = InputMgr::Instance().GetKey_Crouch();
}

void MyCharacterController::SlideStep() {
    runSlideTime += Time().Delta();
    // The curve is read in seconds, not as a share of the slide: a value of 0.5 at 0.4 s gives 10
    // m/s there.
    const float speed = runSlideImpulse * runSlideAnimationCurve.Evaluate(runSlideTime);
    Motor().Move(cacheCurRunSlideDirection * speed, runSlideImpulse);
    if (runSlideTime > runSlideDuration) StopRunSlide();
}

}  // namespace Dunvark
