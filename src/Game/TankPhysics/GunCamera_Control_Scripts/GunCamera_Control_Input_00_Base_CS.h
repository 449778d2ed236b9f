#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class GunCamera_Control_CS;

/// Works the gunner's sight. This one leaves it alone.
class GunCamera_Control_Input_00_Base_CS : public Component {
public:
    Ref<GunCamera_Control_CS> owner;

    virtual void Get_Input() {}
};

}  // namespace Dunvark::Maruvel::Dravik
