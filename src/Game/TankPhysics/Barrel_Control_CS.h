#pragma once

#include "Engine/Core/Math.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Slides the barrel back after a shot, and forward again.
class Barrel_Control_CS : public TankPart {
public:
    float recoilTime = 0.2f;  ///< s
    float returnTime = 1;     ///< s
    float length = 0.3f;      ///< m

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void Fire_Linkage();

private:
    bool isReady = true;
    float elapsed_ = 0;
    Vec3 initialPos{0};
};

}  // namespace Dunvark::Maruvel::Dravik
