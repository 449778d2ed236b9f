/*
 * Runs the course of a match that the modes share. OnCreate decides whether this controller is
 * live; the mode later calls InitMatchData, which fills the troop counts and starts the AI
 * spawning. From then on losses go through LoseTroops, and a team that reaches zero triggers
 * OnMatchOver, which pauses the AI and schedules the result. The flags isMatchStart and
 * isMatchOver bound the running phase and are not set back, so one controller plays one match.
 */
#include "Game/GamePlay/GameMode/MatchController.h"

#include <algorithm>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Routine.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/DeployPlayerEquip.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/UI/UICtl/BattleResultUI.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {
namespace {

// A maximum of 0 means that no match data is set yet; the bar is then full, which also avoids a
// division by zero. With 30 of 120 troops left it stands at 0.25.
void ShowTroops(Ref<Text> number, Ref<Image> bar, int troops, int maxTroops) {
    if (number) number->text = std::to_string(troops);
    if (bar) bar->SetFillAmount(maxTroops == 0 ? 1 : static_cast<float>(troops) / static_cast<float>(maxTroops));
}

}  // namespace

// A controller can be found only once its OnCreate has set isLive_; before that the result is
// empty.
Ref<MatchController> MatchController::FindLive() {
    for (const Ref<MatchController>& controller : CurrentWorld().GetAll<MatchController>(Hidden::Include)) {
        if (controller->isLive_) return controller;
    }
    return {};
}

void MatchController::DeclareFields(Fields& fields) {
    FIELD(CurBlueProgressImg);
    FIELD(CurRedProgressImg);
    FIELD(CurBlueTroopsTmp);
    FIELD(CurRedTroopsTmp);
    FIELD(OutScreenMarkRootCg);
    FIELD(DeployPlayerBgCg);
    FIELD(WeaponVehicleSelecter);
    FIELD(EvrCam);
    FIELD(EndView);
    FIELD(DeadBodyTemplate);
}

void MatchController::OnCreate() {
    isLive_ = GameHelper::GameMode() == Mode();
    // A controller that is not live opens no pools, screen or listeners. OnDestroy tests the same
    // flag, so it does not tear down what the live one uses.
    if (!isLive_) return;
    deployPoint_ = DefaultDeployPoint();
    GameModeController::OnCreate();
    UIMgr::Instance().OpenUI<InputControllerUI>();
    RefreshTroopsUI();
    listeners_.Add(EventCode::OnSoldierDead, this, &MatchController::OnSoldierDead);
    listeners_.Add(EventCode::OnAISoldierRelive, this, &MatchController::OnAISoldierRelive);
    listeners_.Add(EventCode::OnPlayerDead, this, &MatchController::OnPlayerDead);
}

void MatchController::OnDestroy() {
    if (!isLive_) return;
    GameModeController::OnDestroy();
    listeners_.RemoveAll();
}

void MatchController::InitMatchData() {
    teamMaxSoldierCount = GameHelper::OccupyModeTeamMaxSoldierCount();
    blueTroops_ = redTroops_ = maxTroops_ = GameHelper::OccupyModeSoldierMaxTroops();
    RefreshTroopsUI();
    // Has to be set before the soldiers spawn, because OnSpawnAISoldier refuses while the match is
    // not running.
    isMatchStart = true;
    StartRoutine(*this, SpawnAllSoldierOnGameStart());
}

void MatchController::OnSoldierDead(CharacterTeam team, int /*uid*/) { LoseTroops(team, 1); }

void MatchController::LoseTroops(CharacterTeam team, int count) {
    // White has no troop count; without this test the choice below would charge its losses to Red.
    // After the end the counts stay as they were, so the result can still be read from them.
    if (!IsMatchRunning() || team == CharacterTeam::White) return;
    int& troops = team == CharacterTeam::Blue ? blueTroops_ : redTroops_;
    // A loss of 3 with 2 troops left gives 0, not -1, so the test for zero below cannot be missed.
    troops = std::max(0, troops - count);
    RefreshTroopsUI();
    if (troops == 0) OnMatchOver();
}

void MatchController::RefreshTroopsUI() const {
    ShowTroops(CurBlueTroopsTmp, CurBlueProgressImg, blueTroops_, maxTroops_);
    ShowTroops(CurRedTroopsTmp, CurRedProgressImg, redTroops_, maxTroops_);
}

void MatchController::OnMatchOver() {
    // The method is public and may be called again; a second call must not announce the end twice
    // or schedule another result.
    if (isMatchOver) return;
    isMatchOver = true;
    Dispatcher::TriggerEvent(EventCode::OnMatchOver);
    if (HidesMarkersAtEnd() && OutScreenMarkRootCg) OutScreenMarkRootCg->SetAlpha(0);
    for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
        if (unit) unit->OnPause();
    }
    // The HUD has yet to hear of it, if the player's own death ended the match.
    After(
        *this, 0, [this] { ShowResult(); }, TimeBase::Real);
}

void MatchController::ShowResult() {
    // emplace stores the result and returns a reference to it, so the mode adds its share to
    // result_ itself before the screen opens with it.
    FinishMatch(result_.emplace(MakeResult()));
    UIMgr::Instance().OpenUI<BattleResultUI>(*result_);
}

BattleResultData MatchController::MakeResult() const {
    const int blueLead = blueTroops_ - redTroops_;
    // Turns Blue's lead into the lead of the player's team. With Blue at 0 and Red at 40, blueLead
    // is -40; a Red player gets 40 and a victory, a Blue player -40 and a defeat.
    const int lead = GameHelper::PlayerChooseTeam() == CharacterTeam::Blue ? blueLead : -blueLead;
    BattleResultData result;
    result.ResultStr = lead == 0  ? BattleResultData::Draw
                       : lead > 0 ? BattleResultData::Victory
                                  : BattleResultData::Defeat;
    // Without a HUD the player's figures keep the defaults of BattleResultData.
    if (const Ref<InputControllerUI> hud = CurrentWorld().Get<InputControllerUI>(Hidden::Include)) {
        result.KillCount = hud->PlayerKillCount();
        result.DeadCount = hud->PlayerDeadCount();
        result.TotalScore = hud->PlayerTotalScore();
        result.OccupyPointCount = hud->PlayerOccupyPointCount();
    }
    return result;
}

}  // namespace Dunvark
