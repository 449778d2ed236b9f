/*
 * Turns the requests that InputStep leaves in the public fields into calls on the motor. Frames
 * read the input, note jump presses and turn the view; physics steps jump, move and then crouch,
 * and the late frame eases the camera's height. The two jump timers link the rates: a frame starts
 * the wait of a press, and physics steps use it up or let it run out.
 */
#include "Engine/Character/FirstPersonController.h"

#include "Engine/Character/CharacterMotor.h"
#include "Engine/Character/MouseLook.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float ViewDropSpeed = 4;  // m/s

}  // namespace

REGISTER_COMPONENT(FirstPersonController);

void FirstPersonController::DeclareFields(Fields& fields) {
    FIELD(forwardSpeed);
    FIELD(backwardSpeed);
    FIELD(strafeSpeed);
    FIELD(runMultiplier);
    FIELD(baseJumpHeight);
    FIELD(coyoteTime);
    FIELD(jumpBufferTime);
    FIELD(crouchedBodyHeight);
    FIELD(cameraPivot);
    FIELD(cameraNode);
    FIELD(mouseLook);
}

void FirstPersonController::OnCreate() {
    motor_ = GetNode().GetOrAdd<CharacterMotor>();
    standingHeight_ = motor_->Height();
    if (!mouseLook) mouseLook = GetNode().Get<MouseLook>();
    if (mouseLook && cameraNode) mouseLook->Init(GetNode(), *cameraNode);
}

void FirstPersonController::OnFrame() {
    InputStep();
    // Runs while paused too, so that a button held through the pause does not count as a new press
    // afterwards.
    NoteJumpPress();
    if (paused_) return;
    RotationStep();
    AnimationStep();
}

void FirstPersonController::OnPhysicsStep() {
    if (!paused_) {
        MovementStep();
        HandleCrouch();
    }
    // These run out whatever moved the character, so that no stale jump follows a vault or a slide.
    jumpWaitLeft_ -= Clock::FixedDelta;
    coyoteLeft_ -= Clock::FixedDelta;
}

void FirstPersonController::OnLateFrame() { ViewStep(); }

CharacterMotor& FirstPersonController::Motor() const { return *motor_; }

bool FirstPersonController::IsGrounded() const { return motor_->IsGrounded(); }

void FirstPersonController::RotationStep() {
    if (mouseLook && cameraNode) mouseLook->LookRotation(*motor_, *cameraNode);
}

void FirstPersonController::MovementStep() {
    HandleJump();
    motor_->Move(DesiredVelocity(), Infinity);
}

void FirstPersonController::ViewStep() {
    if (!cameraPivot) return;
    const float drop = MoveTowards(viewDrop_, standingHeight_ - motor_->Height(), ViewDropSpeed * Time().Delta());
    // Shifts the pivot by the change alone, which keeps any offset that others gave it. A drop
    // from 1.8 to 1.4 m takes 0.1 s.
    cameraPivot->SetLocalPosition(cameraPivot->LocalPosition() - Axis::Up * (drop - viewDrop_));
    viewDrop_ = drop;
}

Vec3 FirstPersonController::DesiredVelocity() const {
    // Keeps diagonals from being faster: (1, 0, 1) becomes about (0.71, 0, 0.71), which at 4 m/s
    // each way is still 4 m/s.
    const Vec3 direction = ClampLength(Flat(moveDirection), 1);
    const Vec3 speeds{strafeSpeed, 0, direction.z < 0 ? backwardSpeed : forwardSpeed};
    return GetNode().ToWorldDirection(direction * speeds * (runRequested ? runMultiplier : 1));
}

void FirstPersonController::NoteJumpPress() {
    // Lasts at least one physics step, so a press works even with no buffer time.
    if (jumpRequested && !jumpWasRequested_) jumpWaitLeft_ = std::max(jumpBufferTime, Clock::FixedDelta);
    jumpWasRequested_ = jumpRequested;
}

void FirstPersonController::HandleJump() {
    // The extra step makes up for the one that OnPhysicsStep takes off at the end of this same
    // step.
    if (IsGrounded()) coyoteLeft_ = coyoteTime + Clock::FixedDelta;
    if (jumpWaitLeft_ <= 0 || coyoteLeft_ <= 0) return;
    // Clearing both stops one press from jumping twice and a new press from jumping again in
    // mid-air.
    jumpWaitLeft_ = coyoteLeft_ = 0;
    OnJumpStart();
    motor_->Jump(baseJumpHeight);
}

void FirstPersonController::HandleCrouch() {
    if (crouchRequested == crouching_) return;
    // Without room to stand up crouching_ stays as it is, so the next physics step tries again.
    if (motor_->TrySetHeight(crouchRequested ? crouchedBodyHeight : standingHeight_)) crouching_ = crouchRequested;
}

}  // namespace Dunvark
