/*
 * Keeps the list of enabled entry zones and tells whether the vehicle above a zone is the
 * player's, alive and of a wanted type. OnCreate looks the vehicle up once, and both queries rely
 * on that result.
 */
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"

#include <algorithm>

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

REGISTER_COMPONENT(PlayerVehicleTrigger);

void PlayerVehicleTrigger::OnCreate() {
    Vehicle = GetNode().GetInParents<IDriveVehicle>();
    VehicleCharacter = Vehicle.As<CharacterBase>();
}

void PlayerVehicleTrigger::OnEnable() {
    // Enabling twice must not list the zone twice.
    if (std::ranges::find(ActiveTriggers, Ref(this)) == ActiveTriggers.end()) ActiveTriggers.push_back(this);
}

void PlayerVehicleTrigger::OnDisable() { std::erase(ActiveTriggers, Ref(this)); }

bool PlayerVehicleTrigger::IsValidPlayerVehicle() const {
    return VehicleCharacter && VehicleCharacter->UID == PlayerUID;
}

bool PlayerVehicleTrigger::IsLivingPlayerVehicle(VehicleType type) const {
    // The first test also guards the two pointers used after it.
    return IsValidPlayerVehicle() && !VehicleCharacter->IsDead() && Vehicle->CurVehicleType == type;
}

}  // namespace Dunvark
