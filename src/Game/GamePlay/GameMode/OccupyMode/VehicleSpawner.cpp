/*
 * Tops up both teams' tanks and helicopters, and the player's own vehicle of each type, in passes
 * set off by a timer. A pass counts the living vehicles, instantiates the difference, completes
 * the part references of new tanks and then puts the AI vehicles on slots. One list of used
 * positions runs through all the AI spawns of a pass, tanks first, so that they spread over the
 * slots. The player's vehicles skip that list, as they have places of their own. Places are found
 * by name below this component's node, with a default where one is missing.
 */
#include "Game/GamePlay/GameMode/OccupyMode/VehicleSpawner.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Vehicle/HelicopterPlaneController.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"
#include "Game/TankPhysics/Fire_Spawn_CS.h"
#include "Game/TankPhysics/ID_Control_CS.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"

namespace Dunvark {
namespace {

// The list of used positions holds points and not nodes, so a slot is recognised by being this
// close to one of them.
constexpr float SameSlotDistance = 0.3f;  // m
constexpr float TankDropHeight = 1.75f;   // m

Quat RandomYaw() { return AngleAxis(Rng().Range(0.0f, 360.0f), Axis::Up); }

}  // namespace

// The agent is switched off while the pose is set, so that the two don't both steer the node, and
// it is warped only once it is on again. A vehicle without an agent just gets the pose.
void VehicleSpawner::PlaceAIVehicle(Node& vehicle, Vec3 position) {
    const Ref<NavAgent> agent = vehicle.GetInChildren<NavAgent>();
    if (agent) agent->SetEnabled(false);
    vehicle.SetPose(position, RandomYaw());
    if (!agent) return;
    agent->SetEnabled(true);
    agent->Warp(position);
}

REGISTER_COMPONENT(VehicleSpawner);

// The timer starts at zero, so the first pass comes a full interval after the match begins to call
// this. It goes back to zero and drops any excess, so a long frame leads to one pass and not to
// several.
void VehicleSpawner::UpdateAIVehicleSpawn() {
    checkAIVehicleTimer += Time().Delta();
    if (checkAIVehicleTimer < checkAIVehicleInterval) return;
    checkAIVehicleTimer = 0;
    CheckSpawnAIVehicle();
}

void VehicleSpawner::CheckSpawnAIVehicle() {
    if (!GameHelper::HasVehicle()) return;
    const int tankMaxCountOneTeam = GameHelper::OccupyModeTeamTankMaxCount();
    const int helicopterMaxCountOneTeam = GameHelper::OccupyModeTeamHeliMaxCount();
    std::vector<Vec3> occupiedVehicleSpawnPosList;
    SpawnAIVehicles(VehicleType::Tank, tankMaxCountOneTeam, occupiedVehicleSpawnPosList);
    SpawnAIVehicles(VehicleType::Helicopter, helicopterMaxCountOneTeam, occupiedVehicleSpawnPosList);
    SpawnPlayerVehicle(VehicleType::Tank);
    SpawnPlayerVehicle(VehicleType::Helicopter);
}

void VehicleSpawner::SpawnAIVehicles(VehicleType vehicleType, int maxCountOneTeam,
                                     std::vector<Vec3>& occupiedVehicleSpawnPosList) const {
    AIMgr& ais = AIMgr::Instance();
    for (const CharacterTeam team : {CharacterTeam::Blue, CharacterTeam::Red}) {
        // The player's own vehicle fills one place in his team. With a maximum of 2, his side gets
        // 1 AI vehicle of the type and the other side 2; with a maximum of 0 his side wants -1 and
        // the loop doesn't run.
        const int wanted = maxCountOneTeam - (team == GameHelper::PlayerChooseTeam() ? 1 : 0);
        for (int count = ais.GetTeamAliveVehicleAICount(team, vehicleType); count < wanted; ++count) {
            const Ref<Node> vehicle =
                vehicleType == VehicleType::Tank ? ais.InstantiateTankAI(team) : ais.InstantiateHelicopterAI(team);
            // A failed attempt still raises the count, so the loop ends even if nothing can be
            // made. The next pass counts afresh and tries again.
            if (!vehicle) continue;
            PrepareRuntimeSpawnVehicle(*vehicle, vehicleType);
            PlaceAIVehicle(*vehicle, GetSpawnPos(team, vehicleType, occupiedVehicleSpawnPosList));
        }
    }
}

void VehicleSpawner::SpawnPlayerVehicle(VehicleType vehicleType) const {
    // One living vehicle of the type is enough to stop here, so that repeated passes don't pile
    // them up.
    if (GetAlivePlayerVehicleCount(vehicleType) > 0) return;
    const char* name = vehicleType == VehicleType::Tank ? "TankPlayer" : "HelicopterPlayer";
    const AssetRef<Template> source = ResMgr::Instance().Load<Template>(ResMgr::GetPlayerVehicleGoPrefabPath(name));
    if (!source) return;
    // Made in place, so that its bodies and joints need no moving afterwards.
    const Ref<Node> vehicle =
        Instantiate(*source, GetPlayerVehicleSpawnPos(GameHelper::PlayerChooseTeam(), vehicleType), RandomYaw());
    if (!vehicle) return;
    PrepareRuntimeSpawnVehicle(*vehicle, vehicleType);
    if (vehicleType != VehicleType::Helicopter) return;
    if (const auto helicopter = vehicle->GetInChildren<HelicopterPlaneController>()) {
        helicopter->SyncRigidbodyAfterRootTeleport();
    }
}

// A missing list node gives an empty result, which GetSpawnPos answers with the default place.
std::vector<Vec3> VehicleSpawner::Slots(CharacterTeam team, VehicleType vehicleType) const {
    std::vector<Vec3> slots;
    if (const Ref<Node> list = HomePlace(team, vehicleType == VehicleType::Tank ? "Tank" : "Helicopter")) {
        for (const Ref<Node>& slot : list->Children()) slots.push_back(slot->Position());
    }
    return slots;
}

// Strikes the used slots from a copy and draws at random from the rest. When none is left it draws
// from all of them again: with two slots, the third vehicle shares one with an earlier vehicle.
// The result goes into the list even if it is the default place.
Vec3 VehicleSpawner::GetSpawnPos(CharacterTeam team, VehicleType vehicleType,
                                 std::vector<Vec3>& occupiedVehicleSpawnPosList) const {
    const std::vector<Vec3> slots = Slots(team, vehicleType);
    std::vector<Vec3> free = slots;
    for (const Vec3 taken : occupiedVehicleSpawnPosList) {
        std::erase_if(free, [&](Vec3 slot) { return Distance(slot, taken) < SameSlotDistance; });
    }
    const std::vector<Vec3>& choices = free.empty() ? slots : free;
    // The draw leaves out its upper bound, so three choices give an index from 0 to 2.
    occupiedVehicleSpawnPosList.push_back(
        choices.empty() ? DefaultPos()
                        : choices[static_cast<size_t>(Rng().Range(0, static_cast<int>(choices.size())))]);
    return occupiedVehicleSpawnPosList.back();
}

Vec3 VehicleSpawner::GetPlayerVehicleSpawnPos(CharacterTeam team, VehicleType vehicleType) const {
    const bool tank = vehicleType == VehicleType::Tank;
    const Ref<Node> place = HomePlace(team, tank ? "PlayerTankPos" : "PlayerHeliPos");
    // A tank starts 1.75 m above its place and drops onto the ground, while a helicopter starts
    // right at its place.
    return (place ? place->Position() : DefaultPos()) + Axis::Up * (tank ? TankDropHeight : 0);
}

int VehicleSpawner::GetAlivePlayerVehicleCount(VehicleType vehicleType) {
    std::vector<Ref<Node>> vehicles;
    for (const Ref<PlayerVehicleTrigger>& trigger : CurrentWorld().GetAll<PlayerVehicleTrigger>(Hidden::Include)) {
        if (!trigger->Vehicle || !trigger->IsLivingPlayerVehicle(vehicleType)) continue;
        const Ref<Node> vehicle = trigger->Vehicle->VehicleGo;
        // Several triggers can belong to one vehicle, so vehicles are counted by their node and
        // not by trigger.
        if (std::ranges::find(vehicles, vehicle) == vehicles.end()) vehicles.push_back(vehicle);
    }
    return static_cast<int>(vehicles.size());
}

// Only empty references are filled, and the order matters because each step builds on the one
// before. The wheel script leads to the hull's node, the node to its rigid body, and the hull then
// to the aiming and firing scripts.
void VehicleSpawner::PrepareRuntimeSpawnVehicle(Node& vehicleGo, VehicleType vehicleType) {
    using namespace Maruvel::Dravik;
    if (vehicleType != VehicleType::Tank) return;
    for (const Ref<ID_Control_CS>& root : vehicleGo.GetAllInChildren<ID_Control_CS>(Hidden::Include)) {
        Node& tank = root->GetNode();
        if (!root->wheelControlScript) root->wheelControlScript = tank.GetInChildren<Wheel_Control_CS>(Hidden::Include);
        if (!root->bodyTransform && root->wheelControlScript)
            root->bodyTransform = &root->wheelControlScript->GetNode();
        if (!root->bodyTransform && root->bodyRigidbody) root->bodyTransform = &root->bodyRigidbody->GetNode();
        if (!root->bodyRigidbody && root->bodyTransform) root->bodyRigidbody = root->bodyTransform->Get<RigidBody>();
        // The last resort, for a root whose wheel script and hull gave no body: the first one
        // found below it, whose node then becomes the hull.
        if (!root->bodyRigidbody) root->bodyRigidbody = tank.GetInChildren<RigidBody>(Hidden::Include);
        if (!root->bodyTransform && root->bodyRigidbody) root->bodyTransform = &root->bodyRigidbody->GetNode();
        // The remaining lookups start from the hull, so a root without one is left as it is and
        // the next one gets its turn.
        if (!root->bodyTransform) continue;
        Node& body = *root->bodyTransform;
        if (!root->aimingScript) root->aimingScript = body.Get<Aiming_Control_CS>();
        if (!root->wheelControlScript) root->wheelControlScript = body.Get<Wheel_Control_CS>();
        if (!root->fireSpawnScript) root->fireSpawnScript = body.GetInChildren<Fire_Spawn_CS>(Hidden::Include);
    }
}

// A team other than Blue is sent to the red home, White included. Null if either the home or the
// place in it is missing.
Ref<Node> VehicleSpawner::HomePlace(CharacterTeam team, const char* name) const {
    const Ref<Node> home =
        GetNode().Find(team == CharacterTeam::Blue ? "HomeBlue/BlueVehiclePos" : "HomeRed/RedVehiclePos");
    return home ? home->Find(name) : nullptr;
}

Vec3 VehicleSpawner::DefaultPos() const {
    const Ref<Node> place = GetNode().Find("DefaultVehiclePos");
    return place ? place->Position() : Vec3(0);
}

}  // namespace Dunvark
