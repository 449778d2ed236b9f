/*
 * Checks what a battle pays out and what the result screen does with it: the reward sums, the
 * cards and the advert that raise them, and the level or star rise passed on afterwards. Several
 * tests open the screen on one fixed victory, then compare the shown text with the stored save.
 * The first payment is saved before the advert is asked for, so doubling adds the same amount
 * again.
 */
#include "Engine/Input/InputState.h"
#include "Game/GamePlay/BattleWidgetsTest.h"
#include "Game/GamePlay/GameMode/BattleRewards.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/SDK/Example.h"
#include "Game/UI/Other/BattleResultReturnState.h"
#include "Game/UI/UICtl/BattleResultUI.h"

namespace Dunvark {
namespace {

TEST(BattleRewardsTest, FollowDeedsAndDifficultyAndDropEveryFraction) {
    struct Case {
        int difficulty;
        BattleResultData result;  // outcome, kills, deaths, score, vehicles, points
        BattleRewards expected;
    };
    // First row, with the factor 1.25: experience is 2350 x 1.25 = 2937.5, cut to 2937. Gems are
    // cut per deed and again at the end: 12 kills give 15, one vehicle 7, three points 18, and 40
    // x 1.25 is 50; cutting only at the end would give 52. A score below zero earns nothing, and
    // difficulties -1 and 3 leave a score of 100 as it is.
    const Case cases[] = {
        {2, {"1", 12, 4, 2350, 1, 3}, {2937, 650, 50}}, {0, {"2", 5, 0, 1001, 0, 0}, {750, 37, 4}},
        {1, {"0", 0, 9, -200, 0, 0}, {0, 0, 0}},        {3, {"1", 1, 0, 100, 2, 0}, {100, 210, 16}},
        {-1, {"1", 0, 0, 100, 0, 1}, {100, 100, 6}},
    };
    const GemRates rates{.perKill = 1.3f, .perVehicle = 7.5f, .perPoint = 6.2f};
    for (const auto& [difficulty, result, expected] : cases) {
        EXPECT_EQ(BattleRewards::For(result, RewardDifficulty::Of(difficulty).factor, rates), expected) << difficulty;
    }
}

class BattleResultUITest : public BattleWidgetsTest {
protected:
    /// Worth 650 gold and 2937 experience.
    void WinOnHard() {
        SaveHelper::SetPlayerHasReadGuide();
        Play("battle occupy Arena tanks=0 helis=0 soldiers=0 difficulty=2");
        UIMgr::Instance().OpenUI<BattleResultUI>(BattleResultData{BattleResultData::Victory, 12, 4, 2350, 1, 3});
        RunFrames(1);
    }
    static void RepeatTheAdvertsReward() { ADSdkMgr::Instance().RewardAdMono->OnVedioFinishRewardsCb(); }
};

TEST_F(BattleResultUITest, PaysWithCardsAndOnceMoreForAnAdvert) {
    // Of two gold cards one is spent, adding half of 650, or 325, to make 975. The experience card
    // is switched off, so it stays in the save and 2937 is paid plain.
    SaveHelper::ChangePlayerGoldAddCard(2);
    SaveHelper::ChangePlayerExpAddCard(1);
    SaveHelper::SetUseAddExpCard(false);
    WinOnHard();
    Play(R"x(expect shown imgWinBg
             expect text tmpHardMul "难度收益系数 x 1.25  (困难)"
             expect text tmpOccupyCount 占领数量：3
             expect text tmpGetCoin 获得金币：650
             expect text tmpGoldCardExtraAdd "金币加成卡 + 325"
             expect hidden tmpExpCardExtraAdd
             expect hidden tmpGemCardExtraAdd
             expect state save.Gold == 975)x");
    const int gems = SaveHelper::GetPlayerGem();
    Play("tap btnDoubleRewards\nuntil scene Menu 10\nexpect toast 双倍奖励已发放\nexpect state timeScale == 1");
    // The reward has been paid by now, so a second callback must change nothing: the sums are
    // twice the first payment, not three times.
    RepeatTheAdvertsReward();
    const PlayerSaveData player = SaveHelper::GetPlayerSaveData();
    EXPECT_EQ(std::tuple(player.Gold, player.Gem, player.PlayerExp), std::tuple(2 * 975, 2 * gems, 2 * 2937));
    EXPECT_EQ(std::pair(player.GoldAddCard, player.ExpAddCard), std::pair(1, 1));
}

TEST_F(BattleResultUITest, ALateRewardIsPaidAndLeavesTheNextBattleAlone) {
    WinOnHard();
    // A new battle starts before the reward has been paid. Gold still reaches 2 x 650 = 1300, and
    // the scene must stay Arena instead of going to the menu.
    Play("tap btnDoubleRewards\nbattle tdm Arena soldiers=0\nuntil state save.Gold == 1300 10");
    Play("wait 0.5\nuntil scene Arena 0");
}

TEST_F(BattleResultUITest, ARewardThatCannotBeSavedIsNotAnnounced) {
    WinOnHard();
    // A directory with something in it now holds the .tmp name beside each entry, so a save that
    // first writes to such a name fails. The entries are gathered beforehand, because the loop
    // adds to the tree it lists.
    for (const auto& file : std::vector(std::filesystem::recursive_directory_iterator(dataDir.Path()), {})) {
        std::filesystem::create_directories(file.path().string() + ".tmp/blocked");
    }
    Play("tap btnDoubleRewards\nuntil state errors == 1 10");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    Play("expect toast 保存失败\nexpect state save.Gold == 650\nuntil shown btnBackMenu 1");
}

TEST_F(BattleResultUITest, TakesOverFromWhateverWasOnTheScreen) {
    for (const char* before : {"wait 0", "tap btnPause\ntap btnSensitivitySetting", "tap btnPause\ntap btnSelfKill",
                               "hurt 1000", "hurt 1000\nuntil shown StartDeployBtn 5"}) {
        SCOPED_TRACE(before);
        Start("tdm");
        Play(before);
        MatchController::FindLive()->OnMatchOver();
        Play("wait 5\nmouse 1 0\nkey Escape down\nkey Escape up\nexpect state timeScale < 0.01");
        EXPECT_FALSE(Input().IsMouseCaptured());
        for (const char* widget : {"rectPauseBg", "btnPause", "StartDeployBtn", "CurBlueTroopsTmp", "tmpOccupyCount"}) {
            driver.ExpectHidden(widget);
        }
        Play("tap btnBackMenu\nuntil shown MenuUI 1\nexpect state timeScale == 1");
    }
}

TEST_F(BattleResultUITest, HandsOnALevelRiseOrElseAStarRiseOnce) {
    const int top = SaveHelper::GetMaxLevelStartTotalExp();
    struct Case {
        int expBefore;
        int expAfter;
        std::array<int, 4> levelsAndStars;
    };
    // Level 2 begins at 180 experience. The third row passes the star as well, yet reports only
    // the level; a star is reported once the top level was already held.
    const Case cases[] = {{0, 179, {}},
                          {0, 180, {1, 2, 0, 0}},
                          {top - 1, top + 9000, {99, 100, 0, 0}},
                          {top + 8000, top + 9000, {0, 0, 0, 1}},
                          {top + 9000, top + 9500, {}}};
    for (const Case& c : cases) {
        SaveHelper::ChangePlayerData([&](PlayerSaveData& player) { player.PlayerExp = c.expAfter; });
        BattleResultUI::RecordProgressIfAnySinceBattleResult(c.expBefore);
        BattleResultReturnProgress rise;
        // With nothing pending, rise keeps its zeros, which the empty rows expect. The second call
        // must find the rise already taken.
        BattleResultReturnState::TryConsumePendingProgress(rise);
        EXPECT_EQ((std::array{rise.OldLevel, rise.NewLevel, rise.OldStars, rise.NewStars}), c.levelsAndStars);
        EXPECT_FALSE(BattleResultReturnState::TryConsumePendingProgress(rise));
    }
}

}  // namespace
}  // namespace Dunvark
