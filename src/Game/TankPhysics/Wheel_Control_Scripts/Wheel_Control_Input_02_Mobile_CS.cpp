/*
 * Turns held buttons and keys into a smoothed drive axis and writes it to the owning chassis,
 * which asks for it at the start of its frame. Targets jump with the keys, while currentAxis
 * follows them at limited rates and carries over between frames.
 */
#include "Game/TankPhysics/Wheel_Control_Scripts/Wheel_Control_Input_02_Mobile_CS.h"

#include "Engine/Core/Clock.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Wheel_Control_Input_02_Mobile_CS);

void Wheel_Control_Input_02_Mobile_CS::Get_Input() {
    Wheel_Control_CS& chassis = *owner;
    if (!GameHelper::IsDriveTank_Player()) {
        // Forgetting the throttle keeps the tank from lurching off when it is next entered.
        chassis.moveAxis = currentAxis = targetAxis = Vec2(0);
        turnVelocity = 0;
        return;
    }
    // A tank that is driven but not selected runs down at DriveRate: full throttle is gone in half
    // a second.
    if (!chassis.isSelected) targetAxis = Vec2(0);
    const float delta = Time().Delta();
    currentAxis.x =
        SmoothDamp(currentAxis.x, chassis.isSelected ? TurnTarget() : 0, turnVelocity, TurnSmoothFrames * delta, delta);
    // The turn is updated first because ChooseThrottle looks at currentAxis.x.
    const float rate = chassis.isSelected ? ChooseThrottle() : DriveRate;
    currentAxis.y = MoveTowards(currentAxis.y, targetAxis.y, rate * delta);
    chassis.moveAxis = currentAxis;
}

float Wheel_Control_Input_02_Mobile_CS::TurnTarget() {
    // Left wins when both sides are held.
    if (Key_Bindings_CS::IsLeftButtonPressing || Input().IsHeld(Key::A)) return -1;
    return Key_Bindings_CS::IsRightButtonPressing || Input().IsHeld(Key::D) ? 1 : 0;
}

float Wheel_Control_Input_02_Mobile_CS::ChooseThrottle() {
    if (Key_Bindings_CS::IsForwardButtonPressing || Input().IsHeld(Key::W)) {
        targetAxis.y = 1;
    } else if (Key_Bindings_CS::IsBackwardButtonPressing || Input().IsHeld(Key::S)) {
        targetAxis.y = ReverseThrottle;
    } else if (Key_Bindings_CS::IsStopButtonPressing || Input().IsHeld(Key::X)) {
        targetAxis.y = 0;
        return BrakeRate;
    } else if (currentAxis.x == 0) {
        targetAxis.y = 0;
        return CoastRate;
    } else if (currentAxis.y != 0) {
        targetAxis.y = Sign(currentAxis.y) * std::max(std::abs(currentAxis.y), LeastTurningThrottle);
    }
    return DriveRate;
}

}  // namespace Dunvark::Maruvel::Dravik
