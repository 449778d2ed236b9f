#pragma once

#include "Engine/Character/FirstPersonController.h"
#include "Engine/Core/Curve.h"

namespace Dunvark {

class PlayerRootDataBind;

enum class PlayerMovementState {
    PlayerNormalMove,
    PlayerThrowHook,     ///< the hook's head flies out
    PlayerFlyingByHook,  ///< he is pulled after it
    PlayerRunSlide,
};

/// Moves the player's soldier, and gives his steps, jumps and landings their sounds and springs.
class MyCharacterController : public FirstPersonController {
public:
    float slowMoveScale = 0.5f;   ///< of the speed while aiming or crouching
    float crouchHeight = 1.25f;   ///< m, of the eyes
    float standHeight = 1.5f;     ///< m, of the eyes
    float standCrouchSmooth = 4;  ///< m/s
    // Footsteps a metre.
    float crouchFootstepFrequency = 0;
    float walkFootstepFrequency = 0;
    float runFootstepFrequency = 0;

    float runSlideDuration = 0.8f;  ///< s
    float runSlideImpulse = 20;     ///< m/s
    Curve runSlideAnimationCurve;   ///< the share of that speed over the slide's seconds
    // Where the arms go while he slides or crouches.
    float runSlidePosSmooth = 10;  ///< 1/s
    Vec3 runSlideLocalPos{0};
    Vec3 runSlideLocalEuler{0};

    bool isRunning = false;
    PlayerMovementState playerMovementState = PlayerMovementState::PlayerNormalMove;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    void RunSlide();
    /// Slides if he runs.
    void ReceiveRunSlideInput();
    void StopRunSlide();
    void PlayVaultAnimation();
    void SetIsPlayerPause(bool paused) { SetPaused(paused); }
    bool IsUsingHook() const;

protected:
    void InputStep() override;
    void AnimationStep() override;
    void MovementStep() override;
    void ViewStep() override;
    void OnJumpStart() override;

private:
    bool isRunSliding() const { return playerMovementState == PlayerMovementState::PlayerRunSlide; }
    bool IsSlowed() const;
    bool IsSwitchingAttachment() const;
    bool CanRun() const;
    bool WantsJump() const;
    void ReadMoveInput();
    void SlideStep();

    void AnimateArms();
    void PlayFootsteps();
    float FootstepFrequency() const;
    void OffsetArms();
    void FollowJumpAndLanding();
    void PlayLanding(float scale);

    Ref<PlayerRootDataBind> rootDataBind;
    float walkInputVar = 0;
    float footstepDistanceCounter = 0;  ///< m since the last footstep
    float runSlideTime = 0;
    Vec3 cacheCurRunSlideDirection{0};

    double landGroundTimer = 0;     ///< when the last timed landing was
    double lastLandActionTime = 0;  ///< when the last landing was played
    float playerInAirTime = 0;      ///< s spent falling
    float maxTimeInAir = 0;
    float nextPosY = 0;  ///< his height at the last view step
    bool hasLand = false;
};

}  // namespace Dunvark
