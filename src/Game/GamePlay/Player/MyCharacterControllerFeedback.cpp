// What the player sees and hears of his own movement: the arms, footsteps, jumps and landings.
#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Character/CharacterMotor.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

constexpr AnimationId WalkInput = "walkInput";
constexpr AnimationId RunFlag = "isRunning";
constexpr AnimationId Vault = "vault";
constexpr AnimationId JumpCamSpring = "jumpCamSpring";
constexpr AnimationId LandCamSpring = "landCamSpring";
// Triggers, and also the states that they start.
constexpr std::string_view anmName_jumpSpring = "jumpSpring";
constexpr std::string_view anmName_landSpring = "landSpring";

constexpr std::array<std::string_view, 5> Footsteps{"Sfx_Footstep1", "Sfx_Footstep2", "Sfx_Footstep3", "Sfx_Footstep4",
                                                    "Sfx_Footstep5"};

constexpr float WalkBlendRate = 5;  // 1/s
constexpr float SlowWalkBlend = 0.5f;
constexpr float landGroundCheckTime = 0.5f;  // s between two timed landings
constexpr float LandingInterval = 0.85f;     // s between two that are played

/// How hard he is asked to move, 0..1.
float MoveEffort() {
    const InputMgr& input = InputMgr::Instance();
    if (input.UseMobileJoyStick) return JoystickLeft::GetStickDragRatio();
    return input.GetAnyMovementKey() ? 1 : 0;
}

float LandingVolume(float secondsFallen) {
    // The two limits belong to the quieter side: a fall of 0.3 s gives 0.3, one of 0.4 s gives 0.6
    // and one of 0.6 s gives 1.
    if (secondsFallen <= 0.3f) return 0.3f;
    return secondsFallen <= 0.5f ? 0.6f : 1;
}

}  // namespace

void MyCharacterController::PlayVaultAnimation() { rootDataBind->playerActionAnimator->SetTrigger(Vault); }

void MyCharacterController::OnJumpStart() {
    const std::string_view state = rootDataBind->playerActionAnimator->CurrentState().name;
    // A spring that is already playing is left to finish, so quick jumps start no new one. Both
    // animators are held back together.
    if (state == anmName_jumpSpring || state == anmName_landSpring) return;
    rootDataBind->playerActionAnimator->SetTrigger(anmName_jumpSpring);
    rootDataBind->jumpLandCamAnimator->SetTrigger(JumpCamSpring);
}

void MyCharacterController::AnimateArms() {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (!weapon) return;
    const bool walks = IsGrounded() && playerMovementState == PlayerMovementState::PlayerNormalMove;
    // Half a stick's drag while aiming gives 0.5 * 0.5 = 0.25. In the air, on the hook or in a
    // slide the target is 0, and the arms settle back.
    const float target = walks ? MoveEffort() * (IsSlowed() ? SlowWalkBlend : 1) : 0;
    walkInputVar = IsSwitchingAttachment() ? 0 : Lerp(walkInputVar, target, WalkBlendRate * Time().Delta());
    rootDataBind->playerFpAnimator->SetFloat(WalkInput, walkInputVar);
    rootDataBind->playerFpAnimator->SetBool(RunFlag, isRunning && !weapon->isReloading);
}

void MyCharacterController::PlayFootsteps() {
    if (!rootDataBind->WeaponInHand() || IsSwitchingAttachment()) return;
    // The counter holds metres and the frequency is steps a metre, so 0.5 gives a step every 2 m.
    // A frequency of 0 can never reach 1, which is how FootstepFrequency silences him.
    if (footstepDistanceCounter * FootstepFrequency() >= 1) {
        const int take = Rng().Range(0, static_cast<int>(Footsteps.size()));
        SoundMgr::Instance().PlaySfx(Footsteps[static_cast<size_t>(take)]);
        footstepDistanceCounter = 0;
    }
    // Added whatever the frequency is, so metres covered in the air count towards the next step.
    footstepDistanceCounter += Length(Motor().Velocity()) * Time().Delta();
}

float MyCharacterController::FootstepFrequency() const {
    if (!IsGrounded() || IsUsingHook() || !InputMgr::Instance().GetAnyMovementKey()) return 0;
    if (IsCrouching()) return crouchFootstepFrequency;
    return isRunning ? runFootstepFrequency : walkFootstepFrequency;
}

void MyCharacterController::OffsetArms() {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    // Aiming takes the arms back to zero offset even in a crouch or a slide, and so do empty
    // hands.
    const bool low = (isRunSliding() || IsCrouching()) && weapon && !weapon->isAiming;
    const float share = runSlidePosSmooth * Time().Delta();
    Node& arms = *rootDataBind->playerCrouchOffsetTrans;
    arms.SetLocalPosition(Lerp(arms.LocalPosition(), low ? runSlideLocalPos : Vec3{0}, share));
    arms.SetLocalEuler(ToolKit::LerpEulerAngle(arms, low ? runSlideLocalEuler : Vec3{0}, share));
}

void MyCharacterController::FollowJumpAndLanding() {
    const bool grounded = IsGrounded();
    const bool hooked = IsUsingHook();
    if (InputMgr::Instance().GetKeyDown_Jump() && grounded && !hooked) SoundMgr::Instance().PlaySfx("Sfx_Jump");

    // Holds the longest fall since the last timed landing. It is taken before playerInAirTime is
    // cleared below, so the landing can still choose its volume by it.
    maxTimeInAir = std::max(maxTimeInAir, playerInAirTime);
    if (!grounded) {
        hasLand = false;
        const float currentPosY = GetNode().Position().y;
        // Time counts while he is no higher than at the last view step, so the way up adds nothing
        // and a jump is judged by its fall.
        if (!hooked && currentPosY <= nextPosY) playerInAirTime += Time().Delta();
        return;
    }
    if (playerInAirTime > 0 && !hooked && Time().Now() - landGroundTimer > landGroundCheckTime) {
        PlayLanding(LandingVolume(maxTimeInAir));
        maxTimeInAir = 0;
        landGroundTimer = Time().Now();
    } else if (!Motor().WasGrounded() && !hasLand) {
        // Catches a landing that the timed route above passes over, say one with no fall time, on
        // the hook or within 0.5 s of the last. hasLand keeps it to one for each time he leaves
        // the ground.
        PlayLanding(1);
    }
    playerInAirTime = 0;
}

void MyCharacterController::PlayLanding(float scale) {
    // Set even when the interval below swallows the landing, so that it is not played late once
    // the 0.85 s are over.
    hasLand = true;
    if (Time().Now() - lastLandActionTime < LandingInterval) return;
    lastLandActionTime = Time().Now();
    SoundMgr::Instance().PlaySfx("Sfx_Land", scale);
    rootDataBind->playerActionAnimator->SetTrigger(anmName_landSpring);
    rootDataBind->jumpLandCamAnimator->SetTrigger(LandCamSpring);
}

}  // namespace Dunvark
