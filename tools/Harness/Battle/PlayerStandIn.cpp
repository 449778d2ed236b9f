/*
 * Adds one AI soldier from the pool to the player's team, at a spawn position of that team, if it
 * has fewer living AI soldiers than the other. One call adds one at most: 4 against 5 becomes
 * even, 3 against 5 does not.
 */
#include "Harness/Battle/PlayerStandIn.h"

#include "Engine/Core/Log.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {

void FieldPlayerStandIn(MatchController& match) {
    AIMgr& ais = AIMgr::Instance();
    const CharacterTeam team = GameHelper::PlayerChooseTeam();
    const CharacterTeam other = team == CharacterTeam::Blue ? CharacterTeam::Red : CharacterTeam::Blue;
    if (ais.GetTeamAliveSoldierAICount(team) >= ais.GetTeamAliveSoldierAICount(other)) return;
    const Ref<AIHumanSoldier_OccupyMode> soldier = ais.GetAISoldierFromPool(team);
    if (!soldier) return Log::Warning("No soldier could stand in for the player");
    match.SetupAISpawnPosition(*soldier, match.GetSpawnPos(team), team);
}

}  // namespace Dunvark
