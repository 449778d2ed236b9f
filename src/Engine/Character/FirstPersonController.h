#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class CharacterMotor;
class MouseLook;

/// Walks, runs, jumps and crouches with the CharacterMotor on its node. A game extends it and replaces its steps.
class FirstPersonController : public Component {
public:
    float forwardSpeed = 4;   ///< m/s
    float backwardSpeed = 4;  ///< m/s
    float strafeSpeed = 4;    ///< m/s
    float runMultiplier = 1.75f;
    float baseJumpHeight = 1.1f;      ///< m
    float coyoteTime = 0.1f;          ///< s after walking off an edge in which a jump still works
    float jumpBufferTime = 0.12f;     ///< s for which a press waits for the ground
    float crouchedBodyHeight = 1.4f;  ///< m
    Ref<Node> cameraPivot;            ///< carries the eyes' height
    Ref<Node> cameraNode;             ///< takes the pitch
    Ref<MouseLook> mouseLook;         ///< the one on this node unless set

    // What the input step asks for; each holds until it is changed.
    Vec3 moveDirection{0};       ///< x strafes, z goes forward; a length over 1 counts as 1
    bool jumpRequested = false;  ///< one jump each time it turns true
    bool crouchRequested = false;
    bool runRequested = false;

    void DeclareFields(Fields& fields) override;
    /// Adds a motor if the node has none.
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    CharacterMotor& Motor() const;
    bool IsGrounded() const;
    bool IsCrouching() const { return crouching_; }
    /// Paused, only the input and view steps run.
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

protected:
    // Each frame, in this order.
    virtual void InputStep() {}
    virtual void RotationStep();
    virtual void AnimationStep() {}
    /// Each physics step, before the crouch request is handled. The character stays put unless the motor is moved.
    virtual void MovementStep();
    /// After each frame. Lowers the pivot by as much as the body has shrunk.
    virtual void ViewStep();
    /// Just before the motor leaves the ground.
    virtual void OnJumpStart() {}

private:
    Vec3 DesiredVelocity() const;
    void NoteJumpPress();
    void HandleJump();
    void HandleCrouch();

    Ref<CharacterMotor> motor_;
    float standingHeight_ = 0;
    float viewDrop_ = 0;
    float jumpWaitLeft_ = 0;  ///< s
    float coyoteLeft_ = 0;    ///< s
    bool jumpWasRequested_ = false;
    bool crouching_ = false;
    bool paused_ = false;
};

}  // namespace Dunvark
