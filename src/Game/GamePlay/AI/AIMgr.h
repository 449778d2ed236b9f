#pragma once

#include <map>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Pools/GoPoolType.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class AIHumanSoldier_OccupyMode;
class Template;

/// Makes the AI units of a battle, gives them their ids and finds them again.
class AIMgr : public SingletonBase<AIMgr> {
public:
    /// By the id given at creation. A soldier stays listed while he is dead or in the pool.
    std::map<int, Ref<CharacterBase>> AllAIDic;

    /// Does nothing outside the two battle modes.
    void InitPool();
    /// The pool itself goes with GoPoolTool::ClearAllPools.
    void ClearPool();
    void Clear();

    Ref<CharacterBase> GetAI(int uid) const;
    void RemoveAI(int uid) { AllAIDic.erase(uid); }

    /// Healed, armed and under the id that he is listed by; the caller places him. Empty without a pool.
    Ref<AIHumanSoldier_OccupyMode> GetAISoldierFromPool(CharacterTeam team);
    void ReturnToPool(Ref<Node> go);
    /// The root of a new vehicle, whose unit is on a child; the caller places it. Empty outside the occupation mode.
    Ref<Node> InstantiateTankAI(CharacterTeam team) { return InstantiateUnit(tankAIOccupyModePrefab, team); }
    Ref<Node> InstantiateHelicopterAI(CharacterTeam team) {
        return InstantiateUnit(helicopterAIOccupyModePrefab, team);
    }
    static Vec3 GetValidNavMeshSpawnPos(Vec3 preferPos);

    int GetTeamAICount(CharacterTeam team) const;
    int GetTeamAliveAICount(CharacterTeam team) const;
    int GetTeamAliveSoldierAICount(CharacterTeam team) const;
    int GetTeamAliveVehicleAICount(CharacterTeam team, VehicleType vehicleType) const;
    void LogAllTypeAICount() const;

private:
    /// Empty outside the battle modes.
    static AssetRef<Template> GetAISoldierPrefab();
    /// Empty outside the occupation mode.
    static AssetRef<Template> GetAITankPrefab();
    static AssetRef<Template> GetAIHelicopterPrefab();
    void InitSoldierAIGoPool(GoPoolType poolType, const AssetRef<Template>& prefab);
    Ref<Node> InstantiateSoldierAI() { return InstantiateUnit(soldierAIOccupyModePrefab, CharacterTeam::White); }
    Ref<Node> InstantiateUnit(const AssetRef<Template>& prefab, CharacterTeam team);
    int ListedUID(Ref<CharacterBase> unit) const;
    template <class Condition>
    int Count(CharacterTeam team, Condition counts) const;

    int lastAIUID = 0;
    AssetRef<Template> soldierAIOccupyModePrefab;
    AssetRef<Template> tankAIOccupyModePrefab;
    AssetRef<Template> helicopterAIOccupyModePrefab;
};

}  // namespace Dunvark
