#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Camera_Rotate_CS;

/// Gives the camera arm its turn for each physics step. This one gives none.
class Camera_Rotate_Input_00_Base_CS : public Component {
public:
    virtual void Prepare(Ref<Camera_Rotate_CS> arm) { owner = arm; }
    virtual void Get_Input() {}

protected:
    Ref<Camera_Rotate_CS> owner;
};

}  // namespace Dunvark::Maruvel::Dravik
