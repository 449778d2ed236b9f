/*
 * Runs the screen that closes a battle. Opening it switches to the end camera, hides the battle's
 * controls, changes the time scale and fills the texts; the rewards go into a BattlePayout, which
 * supplies the reward texts and then pays. The player leaves by the menu button, or by an advert
 * that pays again and takes the same way out. That way compares the experience kept at opening
 * with the present one, so the old value must be read before anything is paid.
 */
#include "Game/UI/UICtl/BattleResultUI.h"

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Tween.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/GameMode/BattleFreeze.h"
#include "Game/GamePlay/GameMode/BattlePayout.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/BattleResultReturnState.h"
#include "Game/UI/Other/PausePanel.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {
namespace {

constexpr float GameEndVolume = 0.5f;
constexpr float BannerStartScale = 0.6f;
constexpr float BannerPopSeconds = 0.5f;

// Grows the banner from 0.6 of its size to full in half a second. OutBack overshoots, so progress
// passes 1 and the scale goes a little above full before it settles. It runs in real time because
// OnOpen changes the time scale while the banner is shown.
void PopIn(Ref<Node> banner) {
    const auto grow = [banner](float progress) {
        banner->SetLocalScale(Vec3(glm::mix(BannerStartScale, 1.0f, progress)));
    };
    TweenProgress(banner, BannerPopSeconds, grow).Eased(Ease::OutBack).InRealTime();
}

std::string DifficultyLabel(const RewardDifficulty& difficulty) {
    if (difficulty.name.empty()) return {};
    return fmt::format("难度收益系数 x {}  ({})", difficulty.factor, difficulty.name);
}

void ShowCardBonus(Ref<Text> label, std::string_view card, std::optional<int> bonus) {
    // Without a bonus the label is hidden, and the 0 written below only keeps the formatting
    // valid. A bonus of 0 still counts as present and is shown.
    ToolKit::SetActive(label, bonus.has_value());
    label->text = fmt::format("{} + {}", card, bonus.value_or(0));
}

}  // namespace

REGISTER_COMPONENT(BattleResultUI);

void BattleResultUI::OnOpen(const std::any& data) {
    // Throws std::bad_any_cast if the screen is opened with anything but a BattleResultData.
    const auto& result = std::any_cast<const BattleResultData&>(data);
    const PlayerSaveData player = SaveHelper::GetPlayerSaveData();
    view.Bind(GetNode());
    playerExpBeforeBattleResultRewards = player.PlayerExp;

    ShowEndCamera();
    HideAllBattleUI();
    SoundMgr::Instance().PlayUISound("GameEnd", GameEndVolume);
    Time().SetScale(FrozenTimeScale);
    ToolKit::AddListener(view.btnBackMenu, *this, [this] { OnClickBackMenu(); });
    ToolKit::AddListener(view.btnDoubleRewards, *this, [this] { OnClickDoubleRewards(); });
    ShowOutcome(result);
    ShowStatistics(result);

    const RewardDifficulty difficulty = RewardDifficulty::Of(GameHelper::GameDifficulty());
    view.tmpHardMul->text = DifficultyLabel(difficulty);
    // The gem rates are drawn once, and the texts and the payout both work from the resulting
    // rewards.
    const BattleRewards rewards = BattleRewards::For(result, difficulty.factor, GemRates::Draw(Rng()));
    payout_ = std::make_shared<BattlePayout>(rewards, player);
    ShowRewards();
    payout_->GiveRewards();
}

void BattleResultUI::ShowEndCamera() {
    Node& camera = view.rectBattleEndCam->GetNode();
    // With no live match, or a match without an EndView, the camera keeps the pose it already has.
    if (const Ref<MatchController> match = MatchController::FindLive(); match && match->EndView) {
        camera.SetPosition(match->EndView->Position());
        camera.SetRotation(match->EndView->Rotation());
    }
    const Ref<Camera> battleEndCam = camera.Get<Camera>();
    GameHelper::AddUICamToCurMainRenderCam(battleEndCam);
    camera.SetActive(true);
}

// OnOpen calls this after ShowEndCamera, which still has to find the live match that is
// deactivated here.
void BattleResultUI::HideAllBattleUI() {
    if (const Ref<MatchController> match = MatchController::FindLive()) {
        match->SetDeployPlayerUIState(false);
        ToolKit::Deactivate(match);
    }
    ToolKit::Deactivate(CurrentWorld().Get<PausePanel>(Hidden::Include));
    ToolKit::Deactivate(CurrentWorld().Get<InputControllerUI>());
}

void BattleResultUI::ShowOutcome(const BattleResultData& result) {
    // A result string other than Victory or Defeat selects imgAvgBg, so exactly one of the three
    // backgrounds is shown.
    const Ref<Image> outcome = result.ResultStr == BattleResultData::Victory  ? view.imgWinBg
                               : result.ResultStr == BattleResultData::Defeat ? view.imgLoseBg
                                                                              : view.imgAvgBg;
    for (const Ref<Image>& background : {view.imgWinBg, view.imgLoseBg, view.imgAvgBg}) {
        ToolKit::SetActive(background, background == outcome);
    }
    PopIn(outcome->GetNode().Find("Banner"));
}

void BattleResultUI::ShowStatistics(const BattleResultData& result) {
    // The vehicle and occupation counts are shown in OccupyMode only, though their texts are
    // filled in every mode.
    const bool isOccupation = GameHelper::GameMode() == GameMode::OccupyMode;
    ToolKit::SetActive(view.rectKillVehicleCount, isOccupation);
    ToolKit::SetActive(view.rectOccupyCount, isOccupation);
    view.tmpKillCount->text = fmt::format("击杀数量：{}", result.KillCount);
    view.tmpDeadCount->text = fmt::format("死亡次数：{}", result.DeadCount);
    view.tmpKillVehicleCount->text = fmt::format("摧毁载具：{}", result.DestroyVehicleCount);
    view.tmpOccupyCount->text = fmt::format("占领数量：{}", result.OccupyPointCount);
}

void BattleResultUI::ShowRewards() {
    const BattleRewards& rewards = payout_->Rewards();
    view.tmpGetExp->text = fmt::format("获得经验：{}", rewards.rewardExp);
    view.tmpGetCoin->text = fmt::format("获得金币：{}", rewards.rewardGold);
    view.tmpGetGem->text = fmt::format("获得宝石：{}", rewards.rewardGem);

    const BattlePayout::CardBonuses& bonuses = payout_->Bonuses();
    ShowCardBonus(view.tmpExpCardExtraAdd, "经验加成卡", bonuses.expCardAddExp);
    ShowCardBonus(view.tmpGoldCardExtraAdd, "金币加成卡", bonuses.goldCardAddGold);
    ShowCardBonus(view.tmpGemCardExtraAdd, "宝石加成卡", bonuses.gemCardAddGem);
}

void BattleResultUI::OnClickBackMenu() {
    // Undoes the scale set by OnOpen before the menu loads.
    Time().SetScale(1);
    RecordProgressIfAnySinceBattleResult(playerExpBeforeBattleResultRewards);
    Scenes().Load(Const::Scenes::Menu);
}

void BattleResultUI::OnClickDoubleRewards() {
    // An advert that was slow to load may end after the player has left. He is paid, and stays where he is.
    ADSdkMgr::Instance().ShowVideoAd([screen = Ref(this), payout = payout_] {
        if (!payout->GiveDoubleRewards()) return;
        UIMgr::Instance().Toast("双倍奖励已发放");
        if (screen) screen->OnClickBackMenu();
    });
}

void BattleResultUI::RecordProgressIfAnySinceBattleResult(int expBeforeThisBattleResultScreen) {
    const int expNow = SaveHelper::GetPlayerExp();
    const int oldLevel = SaveHelper::GetPlayerLevelByExp(expBeforeThisBattleResultScreen);
    const int newLevel = SaveHelper::GetPlayerLevelByExp(expNow);
    // A level rise takes precedence: going from level 3 to 4 records the pair (3, 4) and leaves
    // the star counts out. Otherwise the star counts before and after are handed on, even if they
    // are equal.
    if (oldLevel < newLevel) return BattleResultReturnState::SetPendingLevelUp(oldLevel, newLevel);
    BattleResultReturnState::SetPendingStarUp(SaveHelper::GetPlayerStarCountByExp(expBeforeThisBattleResultScreen),
                                              SaveHelper::GetPlayerStarCountByExp(expNow));
}

}  // namespace Dunvark
