#pragma once

#include "Game/TankPhysics/Aiming_Control_Scripts/Aiming_Control_Input_00_Base_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// On a touch screen the turret and the gun turn by themselves to the aim point; the aim moves only by a lock-on.
class Aiming_Control_Input_02_Mobile_CS : public Aiming_Control_Input_00_Base_CS {
public:
    void Prepare(Ref<Aiming_Control_CS> aiming) override;
};

}  // namespace Dunvark::Maruvel::Dravik
