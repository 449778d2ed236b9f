/*
 * Supplies team deathmatch with its places: spawn points for each team and the points where AI
 * soldiers roam. All are drawn at random from the children of three nodes. An AI soldier is then
 * put on the navigation mesh if a valid spot can be found for him.
 */
#include "Game/GamePlay/GameMode/OccupyMode/TeamDeathModeController.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {
namespace {

// A missing node and one without children are treated alike.
bool IsEmpty(Ref<Node> list) { return !list || list->ChildCount() == 0; }

Vec3 AnyPointOf(Ref<Node> list) {
    return IsEmpty(list) ? Vec3{0} : list->Child(Rng().Range(0, list->ChildCount())).Position();
}

}  // namespace

REGISTER_COMPONENT(TeamDeathModeController);

void TeamDeathModeController::DeclareFields(Fields& fields) {
    MatchController::DeclareFields(fields);
    FIELD(BlueSpawnPoints);
    FIELD(RedSpawnPoints);
    FIELD(RandomMovePoints);
}

void TeamDeathModeController::OnStart() {
    if (!IsLive()) return;
    // A missing list is reported but does not stop the match: AnyPointOf then answers with the
    // origin.
    if (IsEmpty(BlueSpawnPoints)) Log::Error("The map has no spawn points for Blue");
    if (IsEmpty(RedSpawnPoints)) Log::Error("The map has no spawn points for Red");
    InitMatchData();
    InitDeployPointData();
}

// The chosen point plays no part in this mode: the player spawns like any soldier of his team.
Vec3 TeamDeathModeController::GetPlayerSpawnPos(OccupyPointID) const {
    return GetSpawnPos(GameHelper::PlayerChooseTeam());
}

Vec3 TeamDeathModeController::GetSpawnPos(CharacterTeam team) const {
    if (team == CharacterTeam::White) return Vec3{0};
    return AnyPointOf(team == CharacterTeam::Blue ? BlueSpawnPoints : RedSpawnPoints);
}

Vec3 TeamDeathModeController::GetRandomMovePos() const { return AnyPointOf(RandomMovePoints); }

void TeamDeathModeController::ReportEmptyPool(CharacterTeam team) const {
    Log::Error("团队死斗生成AI失败, 获取对象池对象为空, 队伍: {}", EnumName(team));
}

void TeamDeathModeController::SetupAISpawnPosition(AIHumanSoldier_OccupyMode& ai, Vec3 expectedPos,
                                                   CharacterTeam team) const {
    Vec3 position{0};
    // The soldier's present position is tried only if the expected one has no valid spot on the
    // mesh. Whichever succeeds leaves its result in position.
    if (TryGetValidNavMeshPos(expectedPos, position) || TryGetValidNavMeshPos(ai.GetNode().Position(), position)) {
        return PlaceSoldier(ai, position, true);
    }
    // With no spot on the mesh he still gets the expected position, but his agent stays off.
    PlaceSoldier(ai, expectedPos, false);
    Log::Warning(
        "团队死斗生成AI未找到有效 NavMesh 点，已禁用 NavMeshAgent。队伍: {}，期望位置: ({:.2f}, {:.2f}, {:.2f})",
        EnumName(team), expectedPos.x, expectedPos.y, expectedPos.z);
}

}  // namespace Dunvark
