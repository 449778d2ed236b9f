#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Camera_Zoom_CS;

/// Gives the main camera's zoom its change for each frame. This one gives none.
class Camera_Zoom_Input_00_Base_CS : public Component {
public:
    Ref<Camera_Zoom_CS> owner;

    virtual void Get_Input() {}
};

}  // namespace Dunvark::Maruvel::Dravik
