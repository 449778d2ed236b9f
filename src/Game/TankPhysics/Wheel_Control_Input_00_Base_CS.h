#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Wheel_Control_CS;

/// Gives a chassis its drive axis.
class Wheel_Control_Input_00_Base_CS : public Component {
public:
    virtual void Get_Input(Wheel_Control_CS& chassis) = 0;
};

}  // namespace Dunvark::Maruvel::Dravik
