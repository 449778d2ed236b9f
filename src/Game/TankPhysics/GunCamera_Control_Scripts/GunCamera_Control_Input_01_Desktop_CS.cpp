/*
 * Registers a sight input whose inherited Get_Input() reads nothing and changes nothing.
 */
#include "Game/TankPhysics/GunCamera_Control_Scripts/GunCamera_Control_Input_01_Desktop_CS.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(GunCamera_Control_Input_01_Desktop_CS);

}  // namespace Dunvark::Maruvel::Dravik
