/*
 * Brings AI soldiers from the pool onto the map, at the start of a match and after a death. Both
 * paths ask the mode for a position with GetSpawnPos and leave the placing to its
 * SetupAISpawnPosition. The two helpers at the end find a walkable point and set a soldier's pose.
 * If the pool is empty, that soldier is left out and the match goes on.
 */
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Routine.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {
namespace {

constexpr float spawnNavMeshSampleDistance = 5;  // m

}  // namespace

Routine MatchController::SpawnAllSoldierOnGameStart() {
    // The soldiers come a frame after InitMatchData, when its caller has finished the rest of its
    // setup.
    co_yield Wait::NextFrame();
    for (const CharacterTeam team : {CharacterTeam::Blue, CharacterTeam::Red}) {
        for (int i = 0; i < teamMaxSoldierCount; ++i) OnSpawnAISoldier(team);
    }
}

void MatchController::OnSpawnAISoldier(CharacterTeam team) {
    AIMgr& ais = AIMgr::Instance();
    // The player takes one place in their own team: with 16 places, at most 15 AI soldiers join
    // the player and 16 stand against them.
    const int playerPlaces = team == GameHelper::PlayerChooseTeam() ? 1 : 0;
    if (!IsMatchRunning() || ais.GetTeamAliveSoldierAICount(team) + playerPlaces >= teamMaxSoldierCount) return;
    const Ref<AIHumanSoldier_OccupyMode> soldier = ais.GetAISoldierFromPool(team);
    if (!soldier) return ReportEmptyPool(team);
    SetupAISpawnPosition(*soldier, GetSpawnPos(team), team);
}

void MatchController::OnAISoldierRelive(std::map<int, CharacterTeam> dic) {
    if (dic.empty() || isMatchOver) return;
    // Only the first entry, the one with the lowest uid, is brought back.
    const auto [uid, team] = *dic.begin();
    const Ref<AIHumanSoldier_OccupyMode> soldier = AIMgr::Instance().GetAISoldierFromPool(team);
    if (!soldier) return;
    // The soldier from the pool takes over the uid from the event, and needs it before its weapons
    // are set up.
    soldier->UID = uid;
    soldier->SetAIWeaponData();  // its weapons carry its id
    SetupAISpawnPosition(*soldier, GetSpawnPos(team), team);
}

bool MatchController::TryGetValidNavMeshPos(Vec3 sourcePos, Vec3& resultPos) {
    const std::optional<Vec3> walkable = NearestNavPoint(sourcePos, spawnNavMeshSampleDistance);
    // Written in both cases, so the caller has a usable position even when the answer is false.
    resultPos = walkable.value_or(sourcePos);
    return walkable.has_value();
}

void MatchController::PlaceSoldier(AIHumanSoldier_OccupyMode& ai, Vec3 position, bool withAgent) {
    const Ref<NavAgent> agent = ai.GetNode().Get<NavAgent>();
    // The agent is off while the node is moved. It comes back only for a soldier that may walk,
    // and Warp then gives it the same position as the node.
    if (agent) agent->SetEnabled(false);
    ai.GetNode().SetPose(position, AngleAxis(Rng().Range(0.0f, 360.0f), Axis::Up));
    if (!agent || !withAgent) return;
    agent->SetEnabled(true);
    agent->Warp(position);
}

}  // namespace Dunvark
