/*
 * Adds capture points, bleeding troops, vehicles, home deploy cells and a first-time guide to the
 * shared match. For the live controller OnCreate gathers the points, spawn areas and vehicle
 * spawner; OnStart then begins the match, at once or when the guide is closed. OnFrame bleeds
 * troops and spawns vehicles while the match runs, and keeps the occupying panel and the deploy
 * screen up to date.
 */
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/GameMode/BattleFreeze.h"
#include "Game/GamePlay/GameMode/GuideNode.h"
#include "Game/GamePlay/GameMode/OccupyMode/VehicleSpawner.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr float updateTroopsInterval = 1;  // s between two bleeds

}  // namespace

REGISTER_COMPONENT(OccupyModeController);

void OccupyModeController::DeclareFields(Fields& fields) {
    MatchController::DeclareFields(fields);
    FIELD(CurPlayerOcuppyBlueImg);
    FIELD(CurPlayerOcuppyRedImg);
    FIELD(CurPlayerOcuppyTmp);
    FIELD(CurPlayerOcuppyBlueCountTmp);
    FIELD(CurPlayerOcuppyRedCountTmp);
    FIELD(CurPlayerOcuppyCg);
    FIELD(BlueHomeTrans);
    FIELD(RedHomeTrans);
    FIELD(BlueHomeDeployUI);
    FIELD(RedHomeDeployUI);
    FIELD(GuideNodeGo);
}

void OccupyModeController::OnCreate() {
    // Comes before the test for the live controller, because the guide must be hidden in the other
    // mode too.
    ToolKit::Deactivate(GuideNodeGo);
    MatchController::OnCreate();
    if (!IsLive()) {
        ToolKit::Deactivate(BlueHomeDeployUI);
        ToolKit::Deactivate(RedHomeDeployUI);
        return;
    }
    CacheOccupyPoints();
    CollectSpawnerAreas();
    vehicles_ = GetNode().GetOrAdd<VehicleSpawner>();
    using Self = OccupyModeController;
    // The list belongs to the base class, whose OnDestroy removes these listeners along with its
    // own.
    listeners_.Add(EventCode::OnEnemyVehicleDestroyedByPlayer, this, &Self::OnEnemyVehicleDestroyedByPlayer);
    listeners_.Add(EventCode::OnPlayerChangeDeployPoint, this, &Self::OnPlayerChangeDeployPoint);
    listeners_.Add(EventCode::OnOccupyModePointInitFinish, this, &Self::OnOccupyModePointInitFinish);
}

void OccupyModeController::OnStart() {
    if (!IsLive()) return;
    // Without a guide node the match starts at once, and the guide is not marked as read.
    if (GuideNodeGo && !SaveHelper::GetPlayerHasReadGuide()) return ShowGuide();
    StartMatch();
}

void OccupyModeController::OnFrame() {
    // vehicles_ is set only on the live controller, so nothing below may run on another.
    if (!IsLive()) return;
    UpdateCurTroops();
    if (IsMatchRunning()) vehicles_->UpdateAIVehicleSpawn();
    UpdateCurPlayerOccupyingPoint();
    RefreshDeployInfo();
    UpdateDelpoyUIHomePos();
}

void OccupyModeController::ShowGuide() {
    GuideNodeGo->SetActive(true);
    GuideNodeGo->Get<GuideNode>()->OnCloseCb = [self = Ref(this)] {
        Time().SetScale(1);
        self->StartMatch();
    };
    Time().SetScale(FrozenTimeScale);
    // Marked when the guide opens, not when it closes, so leaving the battle in between does not
    // bring it up again.
    SaveHelper::SetPlayerHasReadGuide();
}

void OccupyModeController::StartMatch() {
    CacheOccupyPoints();
    InitMatchData();
    vehicles_->CheckSpawnAIVehicle();
    InitDeployPointData();
    AddDeployCell(OccupyPointID::HomeBlue, BlueHomeDeployUI);
    AddDeployCell(OccupyPointID::HomeRed, RedHomeDeployUI);
}

void OccupyModeController::UpdateCurTroops() {
    if (!IsMatchRunning()) return;
    updateTroopsTimer += Time().Delta();
    if (updateTroopsTimer < updateTroopsInterval) return;
    // Starts again from zero instead of subtracting the interval: a frame of 3.2 s causes one
    // bleed, not three, and the rest is dropped.
    updateTroopsTimer = 0;
    CalLeftTroops();
}

void OccupyModeController::CalLeftTroops() {
    // A map without points has no bleeding; otherwise 0 against 0 would count as a tie and cost
    // the weaker team troops.
    if (points_.empty()) return;
    // The lead in points is also the size of the loss: with 3 points for Blue and 1 for Red, Red
    // loses 2 troops per bleed.
    int blueLead = CountPointsOf(CharacterTeam::Blue) - CountPointsOf(CharacterTeam::Red);
    // With as many points each, the team that is behind slips further.
    if (blueLead == 0) blueLead = std::clamp(CurBlueTeamTroops() - CurRedTeamTroops(), -1, 1);
    // A lead of Blue costs Red, and the reverse. At 2 points each and 80 troops against 95, the
    // difference of -15 is clamped to -1 and Blue loses one. With equal troops as well, nobody
    // loses.
    if (blueLead != 0) LoseTroops(blueLead > 0 ? CharacterTeam::Red : CharacterTeam::Blue, std::abs(blueLead));
}

void OccupyModeController::OnEnemyVehicleDestroyedByPlayer() {
    // A vehicle destroyed before the start or after the end of the match does not count towards
    // the result.
    if (IsMatchRunning()) ++playerDestroyVehicleCount;
}

void OccupyModeController::FinishMatch(BattleResultData& result) {
    result.DestroyVehicleCount = playerDestroyVehicleCount;
}

}  // namespace Dunvark
