#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Wheel_Control_CS;

/// Gives a chassis its drive axis. This one gives none.
class Wheel_Control_Input_00_Base_CS : public Component {
public:
    virtual void Prepare(Ref<Wheel_Control_CS> chassis) { owner = chassis; }
    virtual void Get_Input() {}

protected:
    Ref<Wheel_Control_CS> owner;
};

}  // namespace Dunvark::Maruvel::Dravik
