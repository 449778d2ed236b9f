#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// Holds the chassis's flags down while on-screen buttons are pressed, and only while the player drives a tank.
/// The four drive buttons below its node are bound at creation; the brake and the gun come through the look pad.
class Touch_Pad_Event_Listener_CS : public Component {
public:
    void OnCreate() override;

    void ForwardButtonDown() { Set(IsForward, true); }
    void ForwardButtonUp() { Set(IsForward, false); }
    void BackwardButtonDown() { Set(IsBackward, true); }
    void BackwardButtonUp() { Set(IsBackward, false); }
    void LeftButtonDown() { Set(IsLeft, true); }
    void LeftButtonUp() { Set(IsLeft, false); }
    void RightButtonDown() { Set(IsRight, true); }
    void RightButtonUp() { Set(IsRight, false); }
    void StopButtonDown() { Set(IsStop, true); }
    void StopButtonUp() { Set(IsStop, false); }
    void FireButtonDown() { Set(IsFire, true); }
    void FireButtonUp() { Set(IsFire, false); }
    // This game has no buttons for these.
    void LockButtonDown() {}
    void LockButtonUp() {}
    void AimButtonDown() {}
    void AimButtonUp() {}
    void CameraButtonDown() {}
    void CameraButtonUp() {}
    void ZoomButtonDown() {}
    void ZoomButtonUp() {}
    void PauseButtonDown() {}
    void PauseButtonUp() {}
    void SwitchButtonDown() {}
    void SwitchButtonUp() {}

private:
    enum Flag { IsForward, IsBackward, IsLeft, IsRight, IsStop, IsFire };

    static void Set(Flag flag, bool pressing);
    void Bind(std::string_view buttonName, void (Touch_Pad_Event_Listener_CS::*down)(),
              void (Touch_Pad_Event_Listener_CS::*up)());
};

}  // namespace Dunvark::Maruvel::Dravik
