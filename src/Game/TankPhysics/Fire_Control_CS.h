#pragma once

#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Fires the selected tank's gun on the fire button, with a kick and a reload. It sits beside the barrel.
class Fire_Control_CS : public TankPart {
public:
    float reloadTime = 4;      ///< s
    float recoilForce = 5000;  ///< N s

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void Fire();

private:
    void Destroyed_Linkage() override { Destroy(); }

    float reloadLeft_ = 0;  ///< s
};

}  // namespace Dunvark::Maruvel::Dravik
