/*
 * Does the base preparation, then sets useAutoTurn so that turret and gun turn by themselves
 * instead of at the hand-set rates.
 */
#include "Game/TankPhysics/Aiming_Control_Scripts/Aiming_Control_Input_02_Mobile_CS.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Aiming_Control_Input_02_Mobile_CS);

void Aiming_Control_Input_02_Mobile_CS::Prepare(Ref<Aiming_Control_CS> aiming) {
    Aiming_Control_Input_00_Base_CS::Prepare(aiming);
    aiming->useAutoTurn = true;
}

}  // namespace Dunvark::Maruvel::Dravik
