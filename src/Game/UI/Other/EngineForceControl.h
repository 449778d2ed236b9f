#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Slider;

/// Moves the helicopter's force slider, on its node, while one of two buttons is held.
class EngineForceControl final : public Component {
public:
    static constexpr float HeliAirForceButtonHoldRate = 20;  ///< slider units a second

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    /// `direction` is 1 for up and -1 for down. The latest press wins.
    void Press(int direction);
    void Release(int direction);
    void Stop();

private:
    Ref<Slider> slider_;
    int held_ = 0;
    float heliAirForceHoldRemainder = 0;  ///< what a slider of whole numbers has not taken yet
};

}  // namespace Dunvark
