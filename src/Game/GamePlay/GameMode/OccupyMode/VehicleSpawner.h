#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

/// Keeps both teams and the player in vehicles. It sits beside the occupation's controller, which runs it.
class VehicleSpawner final : public Component {
public:
    /// For each frame of a running match.
    void UpdateAIVehicleSpawn();
    /// Makes every vehicle that is missing, the player's included.
    void CheckSpawnAIVehicle();

    /// A slot that is not yet in `occupiedVehicleSpawnPosList`, while there is one. The result is added to it.
    Vec3 GetSpawnPos(CharacterTeam team, VehicleType vehicleType, std::vector<Vec3>& occupiedVehicleSpawnPosList) const;
    Vec3 GetPlayerVehicleSpawnPos(CharacterTeam team, VehicleType vehicleType) const;
    /// The player's vehicles of a type that still live, hidden ones included.
    static int GetAlivePlayerVehicleCount(VehicleType vehicleType);
    /// Fills what a new tank's roots left empty, from its running gear: the first body below a root need not be the
    /// hull. Nothing for other vehicles.
    static void PrepareRuntimeSpawnVehicle(Node& vehicleGo, VehicleType vehicleType);
    /// Stands a new AI vehicle, facing any way, on the mesh at `position`.
    static void PlaceAIVehicle(Node& vehicle, Vec3 position);
    /// The places of a team's vehicles of that type at its home.
    std::vector<Vec3> Slots(CharacterTeam team, VehicleType vehicleType) const;

private:
    void SpawnAIVehicles(VehicleType vehicleType, int maxCountOneTeam,
                         std::vector<Vec3>& occupiedVehicleSpawnPosList) const;
    void SpawnPlayerVehicle(VehicleType vehicleType) const;
    Ref<Node> HomePlace(CharacterTeam team, const char* name) const;
    Vec3 DefaultPos() const;

    float checkAIVehicleTimer = 0;                                           ///< s
    float checkAIVehicleInterval = GameHelper::CheckRespawnVehicleInterval;  ///< s
};

}  // namespace Dunvark
