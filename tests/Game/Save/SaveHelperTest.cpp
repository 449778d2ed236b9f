/*
 * Exercises SaveHelper on a save file in the test's own data folder. Most tests write JSON there
 * first, call a change and then read the result back through the getters. The fixture loads the
 * configs that weapons and shop items are looked up in, and registers a header that notes each
 * event, so that both the number and the order of saves can be compared.
 */
#include <climits>

#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/MyFramework/Core/EventListeners.h"
#include "Game/Save/SaveHelper.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using namespace testing;

const std::string SaveFile = "SaveFile1/Player1_Slot.es3";

/// Reads the record when it hears of a save, as the screens do.
struct Header : Referable {
    // Reading the gold inside the handler shows that the new amount is already in place when the
    // event goes out.
    void OnSaved() { heard += "saved " + std::to_string(SaveHelper::GetPlayerGold()) + ";"; }
    void OnCurrency() { heard += "currency;"; }

    std::string heard;
};

class SaveHelperTest : public EngineTest {
protected:
    SaveHelperTest() {
        ConfigMgr::Instance().LoadAllConfigs();
        listeners.Add(EventCode::OnDataSaved, &header, &Header::OnSaved);
        listeners.Add(EventCode::OnCurrencyChange, &header, &Header::OnCurrency);
    }
    // Unregisters the header before it is destroyed along with the other members.
    ~SaveHelperTest() override { listeners.RemoveAll(); }

    void StorePlayer(const std::string& fields) { dataDir.Write(SaveFile, R"({"PlayerData": {)" + fields + "}}"); }
    // Copies a real shop entry and sets its price and currency, so that the tests do not hang on
    // the shop's own prices. The name has to be in the config.
    static ShopCfg Item(std::string_view name, int price) {
        ShopCfg item = *ConfigMgr::Instance().GetShopCfgByName(name);
        item.Price = price;
        item.CostType = ShopCfg::CostGold;
        return item;
    }

    Header header;
    EventListeners listeners;
};

TEST_F(SaveHelperTest, AmountsStopAtZeroAndAtTheLargestInt) {
    StorePlayer(R"("Gold": 300)");
    // 300 - 500 would be -200; the amount stops at 0 and the change still counts as done.
    EXPECT_TRUE(SaveHelper::ChangePlayerGold(-500, false));
    EXPECT_EQ(header.heard, "saved 0;currency;");
    // The second round adds INT_MAX to amounts that are already there, which would overflow a
    // plain int sum.
    for (int i = 0; i < 2; ++i) {
        SaveHelper::ChangePlayerGold(INT_MAX, false);
        SaveHelper::ChangePlayerGem(INT_MAX, false);
        SaveHelper::ChangePlayerExp(INT_MAX);
        SaveHelper::ChangePlayerGemAddCard(INT_MAX);
        SaveHelper::ChangePlayerGoldAddCard(INT_MAX);
        SaveHelper::ChangePlayerExpAddCard(INT_MAX);
    }
    const PlayerSaveData data = SaveHelper::GetPlayerSaveData();
    EXPECT_THAT((std::array{data.Gold, data.Gem, data.PlayerExp, data.GemAddCard, data.GoldAddCard, data.ExpAddCard}),
                Each(INT_MAX));
}

TEST_F(SaveHelperTest, AnUnreadableFileIsKeptAside) {
    dataDir.Write(SaveFile, "{broken");
    EXPECT_EQ(SaveHelper::GetPlayerGold(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("加载文件出错：")));
    // This save writes the file anew, so the broken text has to survive under another name.
    EXPECT_TRUE(SaveHelper::ChangePlayerGold(5, false));
    EXPECT_EQ(dataDir.Read(SaveFile + ".unreadable-1"), "{broken");
}

TEST_F(SaveHelperTest, AHandEditedFileGetsDefaultsForWhatItLacks) {
    // Covers a null value, an unknown key, a null list, a null entry in a list and a slot that is
    // missing. Each falls back by itself, so the 7 gems and the P90 are kept.
    StorePlayer(R"("Gem": 7, "Gold": null, "Cheat": 1, "UnlockedWeaponList": null, "WeaponInfoList": [null],
                   "EquipedWeaponDic": {"MainWeapon": "P90", "AssistWeapon": null})");
    EXPECT_EQ(SaveHelper::GetPlayerGem(), 7);
    EXPECT_TRUE(SaveHelper::GetUseAddExpCard());
    EXPECT_TRUE(SaveHelper::IsUnlockedWeapon("M4"));
    EXPECT_FALSE(SaveHelper::IsUnlockedWeapon("RPG"));
    EXPECT_EQ(SaveHelper::GetEquipedWeaponName(WeaponIndexType::MainWeapon), "P90");
    EXPECT_EQ(SaveHelper::GetEquipedWeaponName(WeaponIndexType::AssistWeapon), "Glock");
    EXPECT_EQ(SaveHelper::GetEquipedWeaponName(WeaponIndexType::ExplosiveWeapon), "EGLM");
}

// From 100 gold, 101 is refused, 60 leaves 40, a second RPG is refused although 1 could be paid,
// and the sight takes the last 40. The two saves heard show that refusals save nothing and that
// paying and unlocking share one save.
TEST_F(SaveHelperTest, APurchasePaysAndUnlocksInOneSave) {
    StorePlayer(R"("Gold": 100)");
    EXPECT_FALSE(SaveHelper::BuyItem(Item("RPG", 101)));
    EXPECT_TRUE(SaveHelper::BuyItem(Item("RPG", 60)));
    EXPECT_FALSE(SaveHelper::BuyItem(Item("RPG", 1)));
    EXPECT_TRUE(SaveHelper::BuyItem(Item("RedDotHolo", 40), "M4"));
    EXPECT_EQ(header.heard, "saved 40;currency;saved 0;currency;");
    EXPECT_TRUE(SaveHelper::IsUnlockedWeapon("RPG"));
    EXPECT_TRUE(SaveHelper::IsUnlockedAttachmentOrSkin("M4", "RedDotHolo"));
    EXPECT_FALSE(SaveHelper::IsUnlockedAttachmentOrSkin("SAF", "RedDotHolo"));
}

TEST_F(SaveHelperTest, APurchaseThatCannotBeSavedFailsWhole) {
    StorePlayer(R"("Gold": 100)");
    // A folder with something in it takes the place of the temporary file, so it can neither be
    // opened for writing nor be removed like a file.
    std::filesystem::create_directories(dataDir.Path() / (SaveFile + ".tmp") / "blocked");
    EXPECT_FALSE(SaveHelper::BuyItem(Item("RPG", 60)));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("保存文件出错：")));
    // No event goes out and the gold is still 100, so nothing of the failed purchase shows.
    EXPECT_EQ(header.heard, "");
    EXPECT_EQ(SaveHelper::GetPlayerGold(), 100);
    EXPECT_FALSE(SaveHelper::IsUnlockedWeapon("RPG"));
}

// A plain file blocks the save folder. The change reports false, while the getters still answer
// with defaults.
TEST_F(SaveHelperTest, GoesOnWithDefaultsWhenTheFolderCannotBeMade) {
    dataDir.Write("SaveFile1", "a file in the folder's place");
    EXPECT_FALSE(SaveHelper::ChangePlayerGold(5, false));
    EXPECT_EQ(SaveHelper::GetEquipedWeaponName(WeaponIndexType::MainWeapon), "M4");
    EXPECT_EQ(SaveHelper::GetSettingSaveData().MaxFps, 60);
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(SaveHelperTest, MountingASightMergesAWeaponsRecords) {
    // M4 has two records, and its skin and sight stand only in the later one.
    StorePlayer(R"("WeaponInfoList": [{"WeaponUName": "M4"}, {"WeaponUName": "SAF"},
        {"WeaponUName": "M4", "WeaponSkinName": "Sand", "AttachmentDic": {"AimSight": "ScopeAdv2"}}])");
    EXPECT_EQ(SaveHelper::GetAimSightAttachmentType("M4"), AimSightType::Acog_x2);
    EXPECT_FALSE(SaveHelper::SaveEquipAttachment("M4", "Glock"));
    EXPECT_TRUE(SaveHelper::SaveEquipAttachment("M4", "RedDotRound"));
    EXPECT_TRUE(SaveHelper::IsEquippedAttachmentOrSkin("M4", "RedDotRound"));
    const auto infos = SaveHelper::GetPlayerSaveData().WeaponInfoList;
    // The save has folded both M4 records into the first, which takes over the skin, and SAF keeps
    // its own.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].WeaponSkinName, "Sand");
    // Names a sight other than the mounted RedDotRound, and still leaves the weapon with its iron
    // sight.
    EXPECT_TRUE(SaveHelper::SaveUnEquipAttachment("M4", "ScopeAdv6"));
    EXPECT_EQ(SaveHelper::GetAimSightAttachmentType("M4"), AimSightType::IronSight);
}

TEST_F(SaveHelperTest, LevelsAndStarsFollowTheCurve) {
    // Each row holds experience, level and stars. Rows in pairs sit on both sides of a step: 179
    // is still level 1 and 180 is level 2. The first star is reached by 608490, which is 8550 past
    // the start of level 100.
    const int cases[][3] = {{INT_MIN, 1, 0}, {179, 1, 0},      {180, 2, 0},
                            {599939, 99, 0}, {599940, 100, 0}, {608490, 100, 1}};
    for (const auto& [exp, level, stars] : cases) {
        EXPECT_EQ(SaveHelper::GetPlayerLevelByExp(exp), level) << exp;
        EXPECT_EQ(SaveHelper::GetPlayerStarCountByExp(exp), stars) << exp;
    }
    EXPECT_EQ(SaveHelper::GetLevelStartTotalExp(INT_MAX), INT_MAX);
    // Level 99 starts at 588000 and is 11940 wide, ending at 599940, so half of that width gives a
    // progress of 0.5.
    SaveHelper::ChangePlayerExp(588000 + 11940 / 2);
    EXPECT_FLOAT_EQ(SaveHelper::GetPlayerLevelProgress01(), 0.5f);
}

TEST_F(SaveHelperTest, SettingsAreBroughtIntoRangeAndAnnounced) {
    dataDir.Write(SaveFile, R"({"PlayerData": {"Gold": 9}, "Setting": {"BgmVolume": 1.5, "SfxVolume": 0.25,
                                "MaxFps": 144, "QualityIdx": 0, "TankAimSensitivity": 3}})");
    std::vector<float> heard;
    SaveHelper::OnSettingDataSaved.Connect(
        header, [&](const SettingSaveData& data) { heard.push_back(data.TankAimSensitivity); });
    // The read alone brings the stored values into range and announces them, which accounts for
    // the first 2 heard; the reset then announces 0.6.
    SaveHelper::GetSettingSaveData();
    SaveHelper::ResetAllSensitivitySetting(false);
    const SettingSaveData data = SaveHelper::GetSettingSaveData();
    EXPECT_THAT(heard, ElementsAre(2, 0.6f));
    EXPECT_EQ(std::tie(data.BgmVolume, data.SfxVolume, data.MaxFps, data.QualityIdx), std::tuple(1.0f, 0.25f, 120, 1));
    // The settings share a file with the player's record, which has to come through their saves
    // unchanged.
    EXPECT_EQ(SaveHelper::GetPlayerGold(), 9);
}

}  // namespace
}  // namespace Dunvark
