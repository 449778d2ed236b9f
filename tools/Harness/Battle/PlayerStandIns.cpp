/*
 * Fills up the player's team with AI units, by comparing what lives now with what should. Soldiers
 * are measured against the other team and get one more at most; vehicles are measured against the
 * team's maximum for their type and get as many as are missing. As the counts are taken anew in
 * each call, a repeated call adds nothing while the team is full.
 */
#include "Harness/Battle/PlayerStandIns.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/GameMode/OccupyMode/VehicleSpawner.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {
namespace {

constexpr float SlotHeld = 1;  // m from a slot to a vehicle that still stands on it

CharacterTeam PlayerTeam() { return GameHelper::PlayerChooseTeam(); }

CharacterTeam OtherTeam() { return PlayerTeam() == CharacterTeam::Blue ? CharacterTeam::Red : CharacterTeam::Blue; }

/// The slots on which a living vehicle of the player's team and of that type stands.
std::vector<Vec3> HeldSlots(const VehicleSpawner& spawner, VehicleType vehicleType) {
    std::vector<Vec3> held;
    for (const Vec3 slot : spawner.Slots(PlayerTeam(), vehicleType)) {
        for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
            const Ref<IDriveVehicle> vehicle = unit ? unit->GetNode().Get<IDriveVehicle>() : nullptr;
            if (!vehicle || unit->IsDead() || unit->Team != PlayerTeam() || vehicle->CurVehicleType != vehicleType) {
                continue;
            }
            // Height is left out, so a helicopter that hovers right above its slot still holds it.
            if (Length(Flat(unit->GetNode().Position() - slot)) < SlotHeld) held.push_back(slot);
        }
    }
    return held;
}

void FieldVehicles(const VehicleSpawner& spawner, VehicleType vehicleType, int maxCountOneTeam) {
    AIMgr& ais = AIMgr::Instance();
    // Found before the first new vehicle is made, so that the list holds just the slots taken by
    // those already there.
    std::vector<Vec3> used = HeldSlots(spawner, vehicleType);
    // With a maximum of 2 and one alive, this runs once. The count goes up even if no vehicle
    // could be made, so a failure costs that one place and cannot keep the loop going.
    for (int count = ais.GetTeamAliveVehicleAICount(PlayerTeam(), vehicleType); count < maxCountOneTeam; ++count) {
        const Ref<Node> vehicle = vehicleType == VehicleType::Tank ? ais.InstantiateTankAI(PlayerTeam())
                                                                   : ais.InstantiateHelicopterAI(PlayerTeam());
        if (vehicle) VehicleSpawner::PlaceAIVehicle(*vehicle, spawner.GetSpawnPos(PlayerTeam(), vehicleType, used));
    }
}

}  // namespace

void FieldSoldierStandIn(MatchController& match) {
    AIMgr& ais = AIMgr::Instance();
    if (ais.GetTeamAliveSoldierAICount(PlayerTeam()) >= ais.GetTeamAliveSoldierAICount(OtherTeam())) return;
    const Ref<AIHumanSoldier_OccupyMode> soldier = ais.GetAISoldierFromPool(PlayerTeam());
    if (!soldier) return Log::Warning("No soldier could stand in for the player");
    match.SetupAISpawnPosition(*soldier, match.GetSpawnPos(PlayerTeam()), PlayerTeam());
}

void FieldVehicleStandIns(MatchController& match) {
    const Ref<VehicleSpawner> spawner = match.GetNode().Get<VehicleSpawner>();
    // The spawner is tested first, as it is dereferenced below. A match without one, one that is
    // not running, or a battle without vehicles gets none.
    if (!spawner || !match.IsMatchRunning() || !GameHelper::HasVehicle()) return;
    FieldVehicles(*spawner, VehicleType::Tank, GameHelper::OccupyModeTeamTankMaxCount());
    FieldVehicles(*spawner, VehicleType::Helicopter, GameHelper::OccupyModeTeamHeliMaxCount());
}

}  // namespace Dunvark
