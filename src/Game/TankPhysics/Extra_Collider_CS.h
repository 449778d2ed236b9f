#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// Marks a shape that only props the tank up in the editor; it goes at start.
class Extra_Collider_CS : public Component {
public:
    void OnStart() override { Destroy(); }
};

}  // namespace Dunvark::Maruvel::Dravik
