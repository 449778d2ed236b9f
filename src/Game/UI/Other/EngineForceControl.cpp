/*
 * Converts the time a button is held into whole slider steps and carries the fraction over to the
 * next frame. Press and Release only change the held direction; OnFrame does the moving, and only
 * while the player flies an aircraft.
 */
#include "Game/UI/Other/EngineForceControl.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Slider.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {

REGISTER_COMPONENT(EngineForceControl);

void EngineForceControl::OnCreate() { slider_ = GetNode().Get<Slider>(); }

void EngineForceControl::OnFrame() {
    if (held_ == 0 || !GameHelper::IsDriveAirPlane_Player()) return;
    heliAirForceHoldRemainder += Time().Delta() * HeliAirForceButtonHoldRate * static_cast<float>(held_);
    // Truncation works alike in both directions: 1.6 moves 1 and keeps 0.6, -1.6 moves -1 and
    // keeps -0.6.
    const float step = std::trunc(heliAirForceHoldRemainder);
    heliAirForceHoldRemainder -= step;
    if (step != 0) slider_->SetValue(slider_->GetValue() + step);
}

void EngineForceControl::Press(int direction) {
    held_ = direction;
    // A fraction left from the opposite direction would delay the first step.
    if (heliAirForceHoldRemainder * static_cast<float>(direction) < 0) heliAirForceHoldRemainder = 0;
    // Counts the current frame at once instead of waiting for the next update.
    OnFrame();
}

void EngineForceControl::Release(int direction) {
    // Letting go of the earlier button must not stop the one pressed after it.
    if (held_ == direction) held_ = 0;
}

void EngineForceControl::Stop() {
    held_ = 0;
    heliAirForceHoldRemainder = 0;
}

}  // namespace Dunvark
