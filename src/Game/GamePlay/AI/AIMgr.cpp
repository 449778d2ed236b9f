/*
 * Makes the AI's units, gives them ids and counts them by team. A new unit is placed on the
 * navigation mesh, takes the next id and is listed in AllAIDic, which the lookups and counts read.
 * Soldiers are reused through a pool and get their listed id back for each new life, while vehicle
 * templates are loaded for the occupation mode only. InitPool has to run before soldiers are
 * taken.
 */
#include "Game/GamePlay/AI/AIMgr.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

namespace {

constexpr GoPoolType SoldierPool = GoPoolType::AISoldierOccupyMode;
constexpr float NearSearchRadius = 500;  // m round the preferred point
constexpr float FarSearchRadius = 2000;  // m round the origin

Ref<IDriveVehicle> VehicleOf(const CharacterBase& unit) { return unit.GetNode().Get<IDriveVehicle>(); }

/// Vehicles fight in the occupation mode only.
AssetRef<Template> LoadVehicle(std::string_view name) {
    if (GameHelper::GameMode() != GameMode::OccupyMode) return nullptr;
    return ResMgr::Instance().Load<Template>(ResMgr::GetAIVehicleGoPrefabPath(name));
}

}  // namespace

void AIMgr::InitPool() {
    const AssetRef<Template> soldier = GetAISoldierPrefab();
    if (!soldier) return;  // outside the battle modes
    InitSoldierAIGoPool(SoldierPool, soldier);
    tankAIOccupyModePrefab = GetAITankPrefab();
    helicopterAIOccupyModePrefab = GetAIHelicopterPrefab();
}

AssetRef<Template> AIMgr::GetAISoldierPrefab() {
    const GameMode mode = GameHelper::GameMode();
    if (mode != GameMode::OccupyMode && mode != GameMode::TeamDeathMatchMode) return nullptr;
    return GoPoolTool::LoadTemplate("AISoldier_OccupyMode");
}

AssetRef<Template> AIMgr::GetAITankPrefab() { return LoadVehicle("TankAI_OccupyMode"); }

AssetRef<Template> AIMgr::GetAIHelicopterPrefab() { return LoadVehicle("HelicopterAI_OccupyMode"); }

void AIMgr::InitSoldierAIGoPool(GoPoolType poolType, const AssetRef<Template>& prefab) {
    // The first template is kept until ClearPool, so a second call does not replace it.
    if (!soldierAIOccupyModePrefab) soldierAIOccupyModePrefab = prefab;
    // In order, these make a soldier, switch him on when taken, switch him off when returned, and
    // destroy him.
    GoPoolTool::CreatePool(
        poolType, [] { return Instance().InstantiateSoldierAI(); }, [](Node& go) { go.SetActive(true); },
        [](Node& go) { go.SetActive(false); }, &Node::Destroy);
}

void AIMgr::ClearPool() {
    // Drops only the templates; the units stay listed until Clear.
    soldierAIOccupyModePrefab = nullptr;
    tankAIOccupyModePrefab = nullptr;
    helicopterAIOccupyModePrefab = nullptr;
}

void AIMgr::Clear() {
    AllAIDic.clear();
    // Goes back together with the list. Reset alone, it would hand out ids still in use and
    // overwrite their entries.
    lastAIUID = 0;
}

Ref<CharacterBase> AIMgr::GetAI(int uid) const {
    const auto entry = AllAIDic.find(uid);
    return entry == AllAIDic.end() ? nullptr : entry->second;
}

Ref<AIHumanSoldier_OccupyMode> AIMgr::GetAISoldierFromPool(CharacterTeam team) {
    const Ref<Node> go = GoPoolTool::Get(SoldierPool);
    // Without a pooled body the caller gets an empty reference.
    if (!go) return {};
    const Ref<AIHumanSoldier_OccupyMode> soldier = go->Get<AIHumanSoldier_OccupyMode>();
    // He gave up his id with his last life. Without one, nobody could find him to fight back.
    soldier->UID = ListedUID(soldier);
    soldier->OnGetFromPool();
    soldier->SetAIData(team);
    // Comes last because the weapons copy the id and team set above.
    soldier->SetAIWeaponData();
    return soldier;
}

void AIMgr::ReturnToPool(Ref<Node> go) {
    // Only soldiers are pooled, so null and nodes without the soldier component are ignored.
    if (go && go->Get<AIHumanSoldier_OccupyMode>()) GoPoolTool::Return(SoldierPool, go);
}

Vec3 AIMgr::GetValidNavMeshSpawnPos(Vec3 preferPos) {
    // Each step is less exact than the one before: the mesh near the wanted place, the mesh round
    // the origin, a random corner of the mesh, and at last the wanted place itself with an error
    // logged.
    if (const auto point = NearestNavPoint(preferPos, NearSearchRadius)) return *point;
    if (const auto point = NearestNavPoint(Vec3(0), FarSearchRadius)) return *point;
    const std::vector<Vec3> corners = NavTriangles();
    if (!corners.empty()) return corners[static_cast<size_t>(Rng().Range(0, static_cast<int>(corners.size())))];
    Log::Error("InstantiateSoldierAI 未找到可用NavMesh点，回退到原始位置: ({:.2f}, {:.2f}, {:.2f})", preferPos.x,
               preferPos.y, preferPos.z);
    return preferPos;
}

Ref<Node> AIMgr::InstantiateUnit(const AssetRef<Template>& prefab, CharacterTeam team) {
    if (!prefab) return {};
    const Node& prototype = prefab->Prototype();
    // The template's own position is only a wish; an agent needs to start on the mesh to be able
    // to walk.
    const Ref<Node> go = Instantiate(prototype, GetValidNavMeshSpawnPos(prototype.Position()), prototype.Rotation());
    // The template must hold a character somewhere in its tree, as it is used unchecked below.
    const Ref<CharacterBase> unit = go->GetInChildren<CharacterBase>();
    // Raised before use, so the first unit after Clear gets id 1.
    unit->UID = ++lastAIUID;
    unit->Team = team;
    AllAIDic[unit->UID] = unit;
    return go;
}

int AIMgr::ListedUID(Ref<CharacterBase> unit) const {
    // A search by unit through a list keyed by id, so it goes over the entries one by one.
    const auto entry = std::ranges::find_if(AllAIDic, [unit](const auto& listed) { return listed.second == unit; });
    return entry == AllAIDic.end() ? NoUID : entry->first;
}

template <class Condition>
int AIMgr::Count(CharacterTeam team, Condition counts) const {
    return static_cast<int>(std::ranges::count_if(AllAIDic, [&](const auto& entry) {
        const Ref<CharacterBase>& unit = entry.second;
        // Empty entries drop out before the condition runs, so conditions can rely on a real unit.
        return unit && unit->Team == team && counts(*unit);
    }));
}

int AIMgr::GetTeamAICount(CharacterTeam team) const {
    // The dead count as well while they keep their team. A soldier who has given up his body is
    // White, so he no longer counts for his old side.
    return Count(team, [](const CharacterBase&) { return true; });
}

int AIMgr::GetTeamAliveAICount(CharacterTeam team) const {
    return Count(team, [](const CharacterBase& unit) { return !unit.IsDead(); });
}

int AIMgr::GetTeamAliveSoldierAICount(CharacterTeam team) const {
    // A unit is a soldier here when its node carries no vehicle component.
    return Count(team, [](const CharacterBase& unit) { return !unit.IsDead() && !VehicleOf(unit); });
}

int AIMgr::GetTeamAliveVehicleAICount(CharacterTeam team, VehicleType vehicleType) const {
    return Count(team, [vehicleType](const CharacterBase& unit) {
        const Ref<IDriveVehicle> vehicle = VehicleOf(unit);
        return !unit.IsDead() && vehicle && vehicle->CurVehicleType == vehicleType;
    });
}

void AIMgr::LogAllTypeAICount() const {
    // Neither condition asks whether the unit is alive, so these totals can exceed the counts of
    // the living above.
    const auto isSoldier = [](const CharacterBase& unit) { return !VehicleOf(unit); };
    const auto isVehicle = std::not_fn(isSoldier);
    Log::Error("蓝：士兵（{}）载具（{}），红：士兵（{}）载具（{}）", Count(CharacterTeam::Blue, isSoldier),
               Count(CharacterTeam::Blue, isVehicle), Count(CharacterTeam::Red, isSoldier),
               Count(CharacterTeam::Red, isVehicle));
}

}  // namespace Dunvark
