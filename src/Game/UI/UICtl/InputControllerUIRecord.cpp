/*
 * Keeps the player's score, kills and deaths and shows them. A gain goes into the total at once
 * and also into targetScore, which CountScoreUp approaches over repeated calls before the
 * added-score text is cleared. A kill also shows a pooled info cell that pops in, holds, fades and
 * goes back to the cache. Death and revival reset the marks and the health bar.
 */
#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Tweens.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/UI/Other/DelayedBar.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {

namespace {

constexpr int KillScore = 100;
constexpr int HeadshotBonus = 50;
constexpr int VehicleBonus = 1400;
constexpr float countSpeed = 500;  // points a second
constexpr float AddedScoreSeconds = 2;

constexpr float CellPopSeconds = 0.25f;
constexpr float CellHoldSeconds = 0.75f;
constexpr float CellFadeSeconds = 0.5f;
constexpr float CellShrinkSeconds = 0.75f;

void DismissKillInfoCell(Ref<Node> cell, Ref<Node> cache) {
    TweenFade(*cell->Get<OpacityGroup>(), 0, CellFadeSeconds);
    // The cell goes back to the cache only when the shrink ends at 0.75 seconds. The fade is over
    // by 0.5, so a cell is not reused while it is still fading.
    TweenScale(*cell, 0, CellShrinkSeconds).Eased(Ease::Linear).OnComplete([=] {
        cell->SetParent(cache, Keep::LocalPose);
    });
}

}  // namespace

void InputControllerUI::ListenToRecord() {
    listeners_.Add(EventCode::OnEnemyKilledByPlayer, this, &InputControllerUI::OnEnemyKilledByPlayer);
    listeners_.Add(EventCode::OnEnemyHumanHeadshotKilledByPlayer, this,
                   &InputControllerUI::OnEnemyHumanHeadshotKilledByPlayer);
    listeners_.Add(EventCode::OnEnemyVehicleDestroyedByPlayer, this,
                   &InputControllerUI::OnEnemyVehicleDestroyedByPlayer);
    listeners_.Add(EventCode::OnPlayerAddScore, this, &InputControllerUI::OnPlayerAddScore);
    listeners_.Add(EventCode::OnPlayerCompleteOccupyPoint, this, &InputControllerUI::OnPlayerCompleteOccupyPoint);
    listeners_.Add(EventCode::OnPlayerDead, this, &InputControllerUI::OnPlayerDead);
    listeners_.Add(EventCode::OnPlayerHpChange, this, &InputControllerUI::OnPlayerHpChange);
    listeners_.Add(EventCode::OnPlayerRelive, this, &InputControllerUI::OnPlayerRelive);
}

void InputControllerUI::RefreshRecordTexts() {
    SetText(view.tmpKD, fmt::format("击杀 / 死亡 : {0} / {1}", playerKillCount, playerDeadCount));
    SetText(view.tmpTotalScore, fmt::format("得分 : {0}", playerTotalScore));
}

void InputControllerUI::OnPlayerAddScore(int score) {
    // A clear left waiting by an earlier gain would wipe the new count. With it cancelled, gains
    // add up: if 100 is showing and 50 more arrive, the text runs on from 100 to 150.
    tweenCountScore.Cancel();
    targetScore += score;
    playerTotalScore += score;
    isCounting = true;
    RefreshRecordTexts();
}

void InputControllerUI::CountScoreUp() {
    if (!isCounting) return;
    if (currentScore < targetScore) {
        // A frame of 0.02 seconds adds 10 points. A very short frame would round to 0, so at least
        // 1 is added to keep the count moving.
        const int step = std::max(1, RoundToInt(countSpeed * Time().Delta()));
        currentScore = std::min(currentScore + step, targetScore);
        SetText(view.tmpAddScore, fmt::format("+ {0}", currentScore));
    }
    if (currentScore < targetScore) return;
    isCounting = false;
    // The full amount is held for two seconds of real time, so a stopped game clock does not keep
    // it on screen.
    tweenCountScore = After(
        *this, AddedScoreSeconds, [this] { ClearAddedScore(); }, TimeBase::Real);
}

void InputControllerUI::ClearAddedScore() {
    // Both go back to zero so that the next gain counts from the start; playerTotalScore is kept.
    currentScore = targetScore = 0;
    SetText(view.tmpAddScore, "");
}

void InputControllerUI::ShowKillInfoCell() {
    const Ref<Node> cache = &view.rectKillInfoCache->GetNode();
    const Ref<Node> cell =
        cache->ChildCount() > 0 ? Ref(&cache->Child(0)) : Instantiate(view.rectKillInfoCell->GetNode(), cache);
    cell->SetParent(&view.rectKillInfoCellsLayout->GetNode(), Keep::LocalPose);
    // A reused cell still has the zero opacity of its last dismissal.
    cell->Get<OpacityGroup>()->SetAlpha(1);
    cell->SetLocalScale(Vec3(0));
    const Tween pop = TweenScale(*cell, 1, CellPopSeconds).Eased(Ease::OutBack);
    const auto dismiss = [=] {
        pop.Complete();  // it is still running if the game was paused meanwhile
        DismissKillInfoCell(cell, cache);
    };
    // The hold is timed from the start of the pop, which leaves about half a second at full size.
    After(*cell, CellHoldSeconds, dismiss, TimeBase::Real);
}

void InputControllerUI::OnEnemyKilledByPlayer() {
    // Raised before OnPlayerAddScore, because that call redraws the kill count along with the
    // score.
    ++playerKillCount;
    ScheduleKillActionMark();
    ShowKillInfoCell();
    OnPlayerAddScore(KillScore);
}

void InputControllerUI::OnEnemyHumanHeadshotKilledByPlayer() {
    pendingHeadshotForKillMark = true;
    // Adds the bonus alone and counts no kill. When the kill event is raised as well, the two give
    // 100 + 50 = 150.
    OnPlayerAddScore(HeadshotBonus);
    SoundMgr::Instance().PlaySfx("HeadShot2");
    SoundMgr::Instance().PlaySfx("headshotvoice");
}

void InputControllerUI::OnEnemyVehicleDestroyedByPlayer() { OnPlayerAddScore(VehicleBonus); }

void InputControllerUI::OnPlayerDead() {
    ++playerDeadCount;
    RefreshRecordTexts();
    ResetKillActionMarkState();
    CancelAim();
    OnCancelHook();
}

void InputControllerUI::OnPlayerHpChange(float rate) { playerHpBar_->RunTo(rate); }

// A new life sets the bar straight to full, where a change in health goes through RunTo.
void InputControllerUI::OnPlayerRelive(OccupyPointID) { playerHpBar_->SetAtOnce(1); }

}  // namespace Dunvark
