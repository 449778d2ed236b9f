#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Shifts the weapon so that it trails the view; less while the aim key is held.
class WeaponSway : public Component {
public:
    // Amounts are metres for a unit of input, their limits metres, and smoothing 1/s.
    float notAimAmount = 0.02f;
    float notAimMaxAmount = 0.04f;
    float notAimSmooth = 4;
    float aimAmount = 0.01f;
    float aimMaxAmount = 0.01f;
    float aimSmooth = 2;
    float toZeroSmooth = 20;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Approach(Vec3 target, float rate);

    bool isInAim = false;
    Vec3 initialPosition{0};
};

}  // namespace Dunvark
