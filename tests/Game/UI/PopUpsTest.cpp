/*
 * Exercises the windows that open over the menu: the gem market, confirm windows, the level header
 * and the settings. Tests open a screen through UIMgr, run a frame, act on its widgets and then
 * compare toasts and texts with the save data or engine state. Several cases turn on timing: a
 * window closed while an advert runs, two clicks within one frame, or a drag that has not ended.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GameTest.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/Save/SaveHelper.h"
#include "Game/Save/SaveTool.h"
#include "Game/UI/Other/GeneralConfirmUIArg.h"

namespace Dunvark {
namespace {

class PopUpsTest : public GameTest {
protected:
    void Open(std::string_view screen) {
        ui.OpenUI(screen);
        RunFrames(1);
    }
    // Reads the file instead of the settings in memory, so a test can tell a change that is merely
    // in effect from one that is written. Throws if no settings have been saved.
    static SettingSaveData SettingsInFile() { return SaveTool::Load<SettingSaveData>(SaveKeys::Setting).value(); }

    UIMgr& ui = UIMgr::Instance();
};

TEST_F(PopUpsTest, AGemOfferNeedsItsWholePrice) {
    SaveHelper::ChangePlayerData([](PlayerSaveData& data) {
        // One gem short of two offers at 350: the first purchase leaves 349 and the second is
        // refused. Adding 1 further down makes exactly 350, which is then enough.
        data.Gem = 699;
        data.GoldAddCard = data.ExpAddCard = 0;
    });
    Open("CurrencyMarketUI");
    Play(R"(tap btnAdGoldCard
            expect toast "金币加成卡 +5"
            expect toast "宝石 -350"
            expect state save.GoldAddCard == 5
            expect text btnBuyGem 349
            tap btnAdExpCard
            expect toast 宝石不足
            expect state save.ExpAddCard == 0)");
    SaveHelper::ChangePlayerGem(1, false);
    Play("tap btnAdExpCard\nexpect state save.ExpAddCard == 5\nexpect state save.Gem == 0");
}

TEST_F(PopUpsTest, APackThatCannotBeSavedIsNeitherPaidNorAnnounced) {
    SaveHelper::ChangePlayerData([](PlayerSaveData& data) { data.Gem = 350; });
    Open("CurrencyMarketUI");
    // Turns the name of the temporary save file into a folder, so the next save fails. It is done
    // after the gems are set, as that change still has to succeed.
    dataDir.Write("SaveFile1/Player1_Slot.es3.tmp/blocker", "");
    Play("tap btnAdGoldCard\nexpect toast 保存失败");
    // ExpectToast throws when no such toast is found, so the throw is the wanted result: nothing
    // was announced.
    EXPECT_ANY_THROW(driver.ExpectToast("+5"));
    EXPECT_EQ(SaveHelper::GetPlayerGem(), 350);
    log.TakeErrors();
}

TEST_F(PopUpsTest, AnAdvertPaysEvenAfterTheMarketHasClosed) {
    ADSdkMgr::Instance().AddRewardAdMono();
    Open("CurrencyMarketUI");
    Play("wait 2\nmark save.Gold\ntap btnAdGold\nuntil shown Countdown 5");
    // Closes the market during the countdown. The gold must stay unchanged until the advert ends
    // and then grow by 5000, with no market left to handle the reward.
    ui.CloseUI("CurrencyMarketUI");
    Play("expect change save.Gold == 0\nuntil hidden Countdown 10\nwait 0.2\nexpect change save.Gold == 5000");
}

TEST_F(PopUpsTest, AConfirmWindowTakesOneAnswerAndClosesItselfNotItsSuccessor) {
    int answers = 0;
    // Answering opens another window of the same kind at once, so the first one's closing could
    // easily take the new one with it.
    const auto answer = [&] {
        ++answers;
        ui.Show1BtnConfirmWin("second", {});
    };
    // Both buttons share one callback, so the count rises whichever is accepted. The second label
    // is left out, which gives the default 取消.
    ui.OpenPopWindow(
        "GeneralConfirmUI",
        GeneralConfirmUIArg{.Content = "first", .Btn1Label = "好", .OnBtn1ClickCb = answer, .OnBtn2ClickCb = answer});
    Play("expect text btnOk 好\nexpect text btnCancel 取消");
    // Looked up before any click, while just one window exists; afterwards the same path could
    // lead to the second.
    const Ref<Node> buttons =
        ui.UIRoot()->Find("UICanvas/PopWindowLayer/GeneralConfirmUI/Window/Frame/Content/Buttons");
    // Both clicks fall in one frame, before the first window can disappear, so the window itself
    // has to ignore the second. A count of 2 would mean it did not.
    for (const char* button : {"btnOk", "btnCancel"}) buttons->Find(button)->Get<Button>()->onClick.Emit();
    RunFrames(1);
    EXPECT_EQ(answers, 1);
    Play("expect text tmpContent second\nexpect hidden btnCancel\ntap btnOk\nexpect hidden tmpContent");
}

TEST_F(PopUpsTest, TheLevelHeaderFollowsExperienceUpToTheStars) {
    Instantiate(*Assets().Require<Template>("UI/Header/PlayerLevelNode"), &ui.MainCanvas()->GetNode());
    SaveHelper::ChangePlayerExp(200);
    // Level 1 takes 180 points, so 200 reach level 2 with 20 of the next 300.
    Play("expect text LevelText Lv.2\nexpect text ExpText 20/300");
    const int total = SaveHelper::GetMaxLevelStartTotalExp() + 8550;
    // 200 points were added above, so adding total - 200 ends exactly at total, which is 8550 past
    // the start of the top level and worth one star.
    SaveHelper::ChangePlayerExp(total - 200);
    driver.ExpectText("ExpText", std::to_string(total) + " (满级: 1星)");
}

TEST_F(PopUpsTest, SettingsTakeEffectAtOnceEvenWhilePaused) {
    // With time almost stopped, a setting or a closing window that waited for game time would not
    // get done within the script.
    Time().SetScale(0.001f);
    Open("SettingUI");
    Play(R"(slide MaxFps/Slider 90
            expect text MaxFps/Value 90
            slide RenderScale/Slider 0.6
            expect text RenderScale/Value 60
            tap tgQualityHigh
            slide GameVolume/Slider 0.25
            slide BgmVolume/Slider 0.5
            slide UISfxVolume/Slider 0.75)");
    EXPECT_EQ(Time().FrameRateCap(), 90);
    EXPECT_EQ(Graphics().Quality(), 2);
    EXPECT_NEAR(Graphics().RenderScale(), 0.6f, 0.01f);
    EXPECT_NEAR(Audio().MasterVolume(), 0.25f, 0.01f);
    // The file holds 3 where the graphics report 2: the saved index for this choice is one above
    // the engine's level.
    EXPECT_EQ(SettingsInFile().QualityIdx, 3);

    Play("tap btnClose\nexpect hidden btnHelp");
    // Opened again to see that the widgets are filled from the settings, including which quality
    // toggle is on.
    Open("SettingUI");
    Play("expect text MaxFps/Value 90\nexpect text BgmVolume/Value 50\nexpect text UISfxVolume/Value 75");
    Play("expect shown tgQualityHigh/On\nexpect hidden tgQualityMid/On");
}

TEST_F(PopUpsTest, ADragIsHeardAtOnceButWrittenWhenItEnds) {
    Open("SettingUI");
    // The slider is still held after this drag. The volume heard is then below 0.4 while the file
    // still holds a value above it, and only the release brings the two together.
    Play("press GameVolume/Slider\ndrag GameVolume/Slider -60 0");
    EXPECT_LT(Audio().MasterVolume(), 0.4f);
    EXPECT_GT(SettingsInFile().GlobalVolume, 0.4f);
    Play("release GameVolume/Slider");
    EXPECT_FLOAT_EQ(SettingsInFile().GlobalVolume, Audio().MasterVolume());

    Play("press BgmVolume/Slider\ndrag BgmVolume/Slider -60 0");
    // Closes the screen with no release sent, so closing has to write the dragged value itself.
    ui.CloseUI("SettingUI");
    RunFrames(1);
    EXPECT_LT(SettingsInFile().BgmVolume, 0.4f) << "closed under the finger";
}

TEST_F(PopUpsTest, EachSensitivitySliderSetsItsOwnFieldAndResetRestoresAll) {
    // The numbers are the percentages shown after a reset.
    const std::pair<std::string, int> defaults[] = {{"Global", 100},  {"NotAim", 100},        {"Mulx1Aim", 90},
                                                    {"Mulx2Aim", 70}, {"Mulx6Aim", 50},       {"TankNotAim", 100},
                                                    {"TankAim", 60},  {"HeliAirNotAim", 100}, {"HeliAirAim", 60}};
    Open("SettingUI");
    Play("tap btnSensitivitySetting");
    for (const auto& [name, percent] : defaults) {
        // Each field must still be at most 1 before its own slider moves. A slider that also set a
        // later field would be caught when that field's turn comes.
        Play(fmt::format("expect state settings.{0} <= 1\nslide {0}/Slider 1.8\nexpect state settings.{0} > 1.7",
                         name + "Sensitivity"));
    }
    Play("tap btnResetSensitivity");
    for (const auto& [name, percent] : defaults) driver.ExpectText(name + "Sensitivity/Value", std::to_string(percent));
    Play("tap btnCloseSensitivityNode\ntap btnHelp\ntap btnCloseGuide\ntap btnClose");
}

}  // namespace
}  // namespace Dunvark
