#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Aiming_Control_CS;

/// Moves a tank's aim. This one leaves it alone, and leaves the turret and the gun to be turned by hand.
class Aiming_Control_Input_00_Base_CS : public Component {
public:
    virtual void Prepare(Ref<Aiming_Control_CS> aiming) { owner = aiming; }
    virtual void Get_Input() {}

protected:
    Ref<Aiming_Control_CS> owner;
};

}  // namespace Dunvark::Maruvel::Dravik
