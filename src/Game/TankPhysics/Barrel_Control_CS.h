#pragma once

#include <numbers>

#include "Engine/Core/Math.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Slides the barrel back after a shot, and forward again.
class Barrel_Control_CS : public TankPart {
public:
    static constexpr float halfPI = std::numbers::pi_v<float> / 2;

    float recoilTime = 0.2f;  ///< s
    float returnTime = 1;     ///< s
    float length = 0.3f;      ///< m
    bool isReady = true;

    void DeclareFields(Fields& fields) override;
    void OnStart() override { initialPos = GetNode().LocalPosition(); }
    void OnFrame() override;
    void Fire_Linkage();

private:
    float elapsed_ = 0;  ///< s since the shot
    Vec3 initialPos{0};
};

}  // namespace Dunvark::Maruvel::Dravik
