#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// Stacks a turret that was built flat: the barrel's base under the gun's, and that under the turret's.
class Turret_Finishing_CS : public Component {
public:
    void OnCreate() override;
};

}  // namespace Dunvark::Maruvel::Dravik
