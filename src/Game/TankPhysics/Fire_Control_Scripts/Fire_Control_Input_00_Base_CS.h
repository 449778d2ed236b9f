#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Fire_Control_CS;

/// Decides when a loaded gun fires. This one never fires it.
class Fire_Control_Input_00_Base_CS : public Component {
public:
    virtual void Prepare(Ref<Fire_Control_CS> gun) { owner = gun; }
    virtual void Get_Input() {}

protected:
    Ref<Fire_Control_CS> owner;
};

}  // namespace Dunvark::Maruvel::Dravik
