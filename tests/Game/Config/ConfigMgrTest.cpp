/*
 * Checks how configuration tables are parsed and whether the shipped shop tables agree with each
 * other and with the weapon assets. The parsing tests write a small map table and load it through
 * the ConfigMgr singleton; the shop test loads the real tables once per language.
 */
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using namespace testing;

class ConfigMgrTest : public EngineTest {
protected:
    void WriteMaps(const std::string& rows) {
        WriteAsset("RuntimeLoad/Cfg/SimpleChinese/MapCfg.csv", "a\nb\nc\n" + rows);
    }

    ConfigMgr& config = ConfigMgr::Instance();
};

TEST_F(ConfigMgrTest, KeepsTheOrderOfTheFileWithEitherLineEnd) {
    // Covers spaces and a plus sign around a number, a blank line, an empty list and a surplus
    // field, none of which may reject a row.
    WriteMaps(" +7 ,1;2,Far,远\r\n\n-3,,Near,近,extra\n");
    config.LoadMapCfg();
    ASSERT_EQ(config.MapCfgDic.size(), 2u);
    EXPECT_EQ(config.MapCfgDic[0].MapName, "远");
    EXPECT_THAT(config.GetMapCfg(7)->SupportModes, ElementsAre(1, 2));
    EXPECT_THAT(config.GetMapCfg(-3)->SupportModes, IsEmpty());
    EXPECT_EQ(config.GetMapCfg(0), nullptr);
}

class BadRowTest : public ConfigMgrTest, public WithParamInterface<const char*> {};

TEST_P(BadRowTest, NamesTheTableAndLineAndKeepsEarlierRows) {
    WriteMaps(fmt::format("0,1,A,a\n{}\n2,1,C,c\n", GetParam()));
    EXPECT_THAT([&] { config.LoadMapCfg(); }, ThrowsMessage<DataError>(HasSubstr("MapCfg, line 5")));
    EXPECT_EQ(config.MapCfgDic.size(), 1u);
}

// In turn: letters after a number, an empty list element, a repeated ID, a number too large for 32
// bits, and a missing field.
INSTANTIATE_TEST_SUITE_P(ConfigMgr, BadRowTest, Values("1x,1,B,b", "1,1;,B,b", "0,1,B,b", "9999999999,1,B,b", "1,1,B"));

TEST_F(ConfigMgrTest, BothLanguagesSellTheSameRealItems) {
    config.LoadAllConfigs();
    // A copy, because the next load refills ShopCfgDic.
    const std::vector<ShopCfg> chinese = config.ShopCfgDic;
    LocalizeMgr::Instance().CurLanguageType = "English";
    config.LoadAllConfigs();
    ASSERT_EQ(config.ShopCfgDic.size(), chinese.size());

    for (const ShopCfg& row : chinese) {
        SCOPED_TRACE(row.UName);
        const ShopCfg& english = *config.GetShopCfg(row.ID);
        EXPECT_EQ(std::tie(row.UName, row.Price, row.CostType),
                  std::tie(english.UName, english.Price, english.CostType));
        EXPECT_NE(row.Desc, english.Desc);
        if (row.ShopType == ShopCfg::AimSight) {
            EXPECT_NE(AimSightRefName::GetAimSightTypeByName(row.UName), AimSightType::IronSight);
            continue;
        }
        const auto weapon = ResMgr::Instance().GetWeaponPropertySObj(row.UName);
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->weaponName, row.UName);
        // Special weapons are exempt from the checks on sounds, fire modes and recoil.
        if (weapon->weaponIndexType == WeaponIndexType::SpecialWeapon) continue;
        EXPECT_TRUE(weapon->fireSoundClip && weapon->reloadSoundClip);
        EXPECT_THAT(weapon->supportFireModeList, Contains(weapon->fireMode));
        EXPECT_LT(weapon->recoilPatternArray.at(0).x, 0) << "recoil lifts the view";
    }
}

}  // namespace
}  // namespace Dunvark
