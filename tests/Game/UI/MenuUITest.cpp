/*
 * Plays the launcher, menu, battle setup, loadout and loading screens by script and compares the
 * outcome with saved data, engine settings and the live battle setup. Most tests call Launch to
 * reach the menu, then mix Play scripts with direct calls for states that taps cannot produce. The
 * battle setup is one global object: the widgets change it, the fixture reads it through a
 * reference, and one test overwrites its map id. The save data, time scale and SDK channel are
 * likewise put in place before the scene that has to react to them.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Host/SecondStoreCompliance.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/BattleResultReturnState.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class MenuUITest : public GameTest {
protected:
    void Launch() { Play("scene Launcher\nuntil shown btnStart 2"); }

    // Bound by reference, so each check reads the setup as it is at that moment, after the taps
    // before it.
    const GameBattleConfigData& setup = GameHelper::CurGameBattleConfigData;
};

TEST_F(MenuUITest, TheLauncherArmsANewPlayerAndCountsToTheMenu) {
    // After 1.4 the text stands at 99% with Launcher still the current scene, so arriving at Menu
    // is a separate step.
    Play("scene Launcher\nwait 1.4\nexpect state scene == Launcher\nexpect text tmpProgress 99%\nuntil scene Menu 0.2");
    const PlayerSaveData player = SaveHelper::GetPlayerSaveData();
    // ElementsAre compares order as well as content, so moving a starting weapon in the list fails
    // here.
    EXPECT_THAT(player.UnlockedWeaponList,
                ElementsAre("M4", "MK14", "M590", "SAF", "Glock", "EGLM", "AmmoBox", "HpBox"));
    EXPECT_EQ(player.EquipedWeaponDic.at(WeaponIndexType::SpecialWeapon), "AmmoBox");
    EXPECT_EQ(SaveHelper::GetSettingSaveData().LanguageType, "SimpleChinese");
}

TEST_F(MenuUITest, TheLauncherKeepsALoadoutAndAppliesTheSettings) {
    // Saved before Launch, so the launcher meets an existing loadout; arming this player like a
    // new one would replace MK14.
    SaveHelper::SaveEquipedWeapon(WeaponIndexType::MainWeapon, "MK14");
    SettingSaveData settings;
    // All three values lie above what is accepted and come out limited: quality 7 as 2, frame rate
    // 500 as 120, render scale 1.1 as 1.
    settings.QualityIdx = 7;
    settings.MaxFps = 500;
    settings.RenderScale = 1.1f;
    SaveHelper::SaveSettingData(settings, false);
    Launch();
    EXPECT_EQ(SaveHelper::GetEquipedWeaponName(WeaponIndexType::MainWeapon), "MK14");
    EXPECT_EQ(Graphics().Quality(), 2);
    EXPECT_EQ(Time().FrameRateCap(), 120);
    EXPECT_EQ(SaveHelper::GetSettingSaveData().RenderScale, 1);
}

TEST_F(MenuUITest, TheSetupFollowsItsWidgets) {
    Launch();
    Play("tap btnStart");
    // FieldsAre goes by the order of the struct's fields: mode, map, difficulty, team, total
    // soldiers, soldiers per team, tanks, helicopters, vehicles allowed. Reordering or adding a
    // field breaks these checks.
    EXPECT_THAT(setup, FieldsAre(GameMode::OccupyMode, 0, NormalDifficulty, CharacterTeam::Blue, 1000, 16, 2, 2, true));
    Play(R"(tap tgCfg_RedTeam
            tap tgCfg_Hard
            slide slTeamMaxSoldierCount 50
            slide slTotalSoldierCount 500
            slide slTankCount 4
            slide slHeliCount 0
            expect text tmpTeamMaxSoldierCount 50
            tap tgCfg_NoVehicle
            expect hidden slTankCount)");
    // The tank count stays 4 although vehicles are off; only the flag and the slider's visibility
    // change.
    EXPECT_THAT(setup, FieldsAre(GameMode::OccupyMode, 0, HardDifficulty, CharacterTeam::Red, 500, 50, 4, 0, false));

    // Changing the mode brings its own map and soldier counts (500 and 50 become 150 and 8), while
    // difficulty, team and vehicle counts carry over.
    Play("tap tgTDM\nexpect hidden tgCfg_HasVehicle\nexpect text tmpTotalSoldierCount 150");
    EXPECT_THAT(setup,
                FieldsAre(GameMode::TeamDeathMatchMode, 1, HardDifficulty, CharacterTeam::Red, 150, 8, 4, 0, false));
    Play("tap MapCityCBD");
    EXPECT_EQ(setup.MapId, 0);

    // Going back to the first mode allows vehicles again, although tgCfg_NoVehicle was tapped
    // earlier.
    Play("tap tgOccupyMode\nexpect hidden MapDepot\nexpect shown slTankCount");
    EXPECT_TRUE(setup.HasVehicle);
}

TEST_F(MenuUITest, AReopenedSetupShowsTheModeThatWillBePlayed) {
    Launch();
    // Closes with the other mode chosen. Both the data and the toggles are checked after
    // reopening, since either could go back to the default without the other.
    Play("tap btnStart\ntap tgTDM\ntap btnCloseModeBg\ntap btnStart");
    EXPECT_EQ(setup.GameMode, GameMode::OccupyMode);
    EXPECT_TRUE(world.Find("tgOccupyMode")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(world.Find("tgTDM")->Get<Toggle>()->IsOn());
    Play("tap tgTDM");
    EXPECT_EQ(setup.GameMode, GameMode::TeamDeathMatchMode);
}

TEST_F(MenuUITest, TheLoadoutShowsWhatWasEquippedMeanwhile) {
    Launch();
    // The weapon changes while the loadout is closed, so the icon can only match if opening it
    // reads the loadout again.
    Play("tap btnStart\ntap btnWeaponSelect\nexpect hidden btnToBattle\ntap btnCloseWeaponSelectRoot\nequip 1 MK14");
    Play("tap btnWeaponSelect");
    EXPECT_EQ(world.Find("ChangeWeapon1Btn/Icon")->Get<Image>()->sprite,
              Assets().Require<Sprite>("RuntimeLoad/Sprite/Icons/Weapons/MK14"));
}

TEST_F(MenuUITest, TheLoadingScreenCountsEveryStepBeforeTheBattle) {
    Launch();
    Play("tap btnStart\ntap tgTDM\ntap btnToBattle\nuntil scene Loading 1");
    // stoi reads the leading digits and ignores what follows; it throws if the text does not begin
    // with a number.
    int shown = std::stoi(world.Find("tmpLoading")->Get<Text>()->text);
    // The limit of 1000 frames makes a loading screen that never ends fail instead of hanging the
    // run.
    for (int frame = 0; frame < 1000 && Scenes().CurrentName() == "Loading"; ++frame) {
        const int now = std::stoi(world.Find("tmpLoading")->Get<Text>()->text);
        // Frame 0 compares the text with itself, as no frame has run since it was read. The first
        // real step is seen at frame 1 and may be 2; each later one may be 1 at most.
        EXPECT_LE(now - shown, frame == 1 ? 2 : 1);
        shown = now;
        RunFrames(1);
    }
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(Scenes().CurrentName(), "Depot");
}

TEST_F(MenuUITest, AMapThatCannotBeLoadedLeadsBackToTheMenu) {
    Launch();
    Play("tap btnStart");
    // Set with the setup already open. The second attempt below opens it anew and gets a valid map
    // id again, as its error names the renamed map and not 77.
    GameHelper::CurGameBattleConfigData.MapId = 77;
    Play("tap btnToBattle\nuntil shown btnStart 1\nexpect toast 地图配置不存在");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("地图配置不存在: 77")));

    // The map id is now found, but the name it leads to cannot be loaded, which is the second way
    // to fail and has its own toast.
    ConfigMgr::Instance().MapCfgDic.front().UName = "Nowhere";
    Play("tap btnStart\ntap btnToBattle\nuntil shown btnStart 1\nexpect toast 地图加载失败");
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Nowhere")));
}

TEST_F(MenuUITest, TheMenuResumesTimeAndTellsOfARise) {
    Launch();
    // Leaves the clock almost stopped, so the menu itself has to set the scale back to 1.
    Time().SetScale(0.001f);
    // Has to be pending before the menu scene plays. The toast gives the difference: 5 - 3 = 2
    // stars.
    BattleResultReturnState::SetPendingStarUp(3, 5);
    Play("scene Menu\nuntil shown btnStart 1\nexpect state timeScale == 1\nexpect toast \"星级提升： 2星\"");
}

TEST_F(MenuUITest, EveryMenuOfTheSecondStoreStartsItsPlayTimeCheck) {
    Launch();
    // The store channel comes twice because each menu is a new object: a check started just once
    // per run would be missing from the second.
    for (const SdkChannel channel : {SdkChannel::None, SdkChannel::SecondStore, SdkChannel::SecondStore}) {
        GameHelper::CurSdkChannel = channel;
        Play("scene Menu\nuntil shown btnStart 1");
        const Ref<MenuUI> menu = UIMgr::Instance().GetUIBase<MenuUI>();
        EXPECT_EQ(static_cast<bool>(menu->GetNode().Get<SecondStoreCompliance>()), channel == SdkChannel::SecondStore);
    }
    // The channel is global and outlives the test, so it is put back for those that follow.
    GameHelper::CurSdkChannel = SdkChannel::None;
}

}  // namespace
}  // namespace Dunvark
