/*
 * Looks up the vehicle above its node once, at creation, and keeps it also as a character.
 */
#include "Game/GamePlay/Vehicle/AIVehicleTrigger.h"

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

REGISTER_COMPONENT(AIVehicleTrigger);

void AIVehicleTrigger::OnCreate() {
    Vehicle = GetNode().GetInParents<IDriveVehicle>();
    VehicleCharacter = Vehicle.As<CharacterBase>();
}

// A vehicle that is no CharacterBase, or has no UID, does not count.
bool AIVehicleTrigger::IsValidAIVehicle() const { return VehicleCharacter && VehicleCharacter->UID != NoUID; }

}  // namespace Dunvark
