/*
 * Tests buying, previewing and mounting weapons and sights in the menu, along with the starter
 * gift and the booster toggles. OpenMenu loads the configs, adds money and plays the Menu scene;
 * the tests then tap through shop or bag and check toasts, the save data and the model on the
 * stand. Saving can be blocked and allowed again to show that a failed save costs and grants
 * nothing. The configs, the save data and the stand in the menu scene are shared by all these
 * steps.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Scene/MenuScene.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/WeaponBrowser.h"
#include "Game/UI/Other/WeaponPlacement.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {
namespace {

class ShopAndBagTest : public GameTest {
protected:
    // Goes straight to the menu without the launcher, so the configs are loaded here first. The
    // amounts are added to what the save holds; the tests count on a start from zero.
    void OpenMenu(int gold = 0, int gems = 0) {
        ConfigMgr::Instance().LoadAllConfigs();
        SaveHelper::ChangePlayerGold(gold, false);
        SaveHelper::ChangePlayerGem(gems, false);
        Play("scene Menu\nuntil shown btnShop");
    }

    // Opens the type list and picks an entry by its index, counted from 0.
    void ChooseSlot(int option) { Play(fmt::format("tap tddWeaponType\ntap Item{}", option)); }

    /// A folder takes the name of the file that a save writes first.
    void BlockSaving() { std::filesystem::create_directories(Blocker() / "blocked"); }
    void AllowSaving() {
        // Removes the folder with its contents, then demands that errors were logged, so a test in
        // which no save was attempted fails instead of passing unnoticed.
        std::filesystem::remove_all(Blocker());
        EXPECT_FALSE(log.TakeErrors().empty());
    }

    /// Goes round the pointers, which never click a hidden button, to show that the handler is safe by itself.
    void ClickTwiceAtOnce(std::string_view name) {
        // Found once and kept, so the second click reaches the same button even if the first has
        // hidden it.
        const Ref<Button> button = world.Find(name)->Get<Button>();
        button->onClick.Emit();
        button->onClick.Emit();
    }

    bool IsSightShown(const std::string& sight) const { return Stand().FindDescendant(sight)->IsActive(); }
    static Node& Stand() { return *MenuScene::Instance()->ShopModelParent; }

    static Bounds MeasureStand() {
        std::optional<Bounds> bounds;
        for (const Ref<ModelRenderer>& piece : Stand().GetAllInChildren<ModelRenderer>()) {
            // Starts from the first piece and not from an empty box, which would stretch the
            // result to the origin. With no model on the stand, value() below throws.
            if (!bounds) bounds = piece->WorldBounds();
            bounds->Encapsulate(piece->WorldBounds());
        }
        return bounds.value();
    }

    // Names of the weapons whose place on the stand comes from a table instead of being worked out
    // from their size.
    static std::vector<std::string> TablePlaced() {
        return Assets().Load<WeaponPlacement>("UI/Menu/Stand")->placedByTable;
    }

private:
    std::filesystem::path Blocker() const { return dataDir.Path() / "SaveFile1/Player1_Slot.es3.tmp"; }
};

TEST_F(ShopAndBagTest, TheShopSellsForExactlyThePriceAndRefusesOneLess) {
    // Exactly the price of the first weapon to buy, and one gem less than the 160 of the next.
    OpenMenu(900, 159);
    Play(R"(tap btnShop
            expect hidden btnLastWeapon
            expect hidden btnBuyWeapon
            expect shown tmpHasBuyWeapon
            tap btnNextWeapon
            expect text tmpPrice 900
            expect shown imgWeaponGodIcon
            expect text tmpVerRecoil "垂直后坐力: 1.45"
            expect text tmpHorRecoil "水平后坐力: 1.4"
            tap btnBuyWeapon
            expect toast "购买成功，金币 -900"
            expect state save.Gold == 0
            expect state save.UnlockedWeaponList has AK105
            expect hidden btnBuyWeapon
            tap btnNextWeapon
            expect shown imgWeaponGemIcon
            tap btnBuyWeapon
            expect toast 宝石不足
            expect state save.Gem == 159)");
    // 159 + 200 = 359, and one purchase leaves 199. Charging for both clicks would leave 39.
    SaveHelper::ChangePlayerGem(200, false);
    ClickTwiceAtOnce("btnBuyWeapon");
    Play("expect toast \"购买成功，宝石 -160\"\nexpect state save.Gem == 199");
}

TEST_F(ShopAndBagTest, EveryWeaponStandsLargeAndCentredAndClosingClearsTheStand) {
    OpenMenu();
    Play("tap btnBag");
    const Ref<WeaponBrowser> browser = world.Get<WeaponBrowser>();
    int seen = 0;
    for (int slot = 0; slot < 4; ++slot) {
        ChooseSlot(slot);
        for (const ShopCfg* weapon : browser->GetCurWeaponCfgList()) {
            SCOPED_TRACE(weapon->UName);
            // Choosing a slot already shows its first weapon, so the button is needed from the
            // second one on.
            if (weapon != browser->GetCurWeaponCfgList().front()) Play("tap btnNextWeapon");
            // Everything below measures the model now on show, so the test stops here if the
            // browser and this loop have come apart.
            ASSERT_EQ(browser->CurWeapon(), weapon);
            // More than one child would mean that the previous weapon's model was left behind.
            EXPECT_EQ(Stand().ChildCount(), 1);
            const bool byTable = std::ranges::count(TablePlaced(), weapon->UName) > 0;
            if (byTable) {
                // Weapons in the table must stand exactly at their listed place and unscaled; the
                // others are judged by the measured bounds alone.
                const Node& model = *browser->CurModel();
                EXPECT_EQ(model.LocalPosition(), MenuUI::GetWeaponModelPos(weapon->UName));
                EXPECT_EQ(model.LocalScale(), Vec3(1));
            }
            const Bounds bounds = MeasureStand();
            // The table may set a model off the middle, or back from the glass.
            EXPECT_LT(Length(bounds.center - Stand().Position()), byTable ? 0.15f : 0.05f);
            // The size is the diagonal of the bounds, so long and compact weapons are held to the
            // same limits.
            EXPECT_THAT(Length(bounds.size), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.3f)));
            ++seen;
        }
        // No next weapon is offered after the last, so the loop has seen the whole slot.
        Play("expect hidden btnNextWeapon");
    }
    // The total guards against lists that are empty or too short, for which the loop would pass
    // without checking anything.
    EXPECT_EQ(seen, 19);

    Play("tap btnClose\ntap btnShop");
    // Closes the shop away from its first entry. The stand must be cleared, the menu's usual model
    // must be back, and reopening must begin again at the first main weapon.
    ChooseSlot(1);
    Play("tap btnNextWeapon\ntap btnCloseShopPanel");
    EXPECT_EQ(Stand().ChildCount(), 0);
    EXPECT_TRUE(MenuScene::Instance()->EvrModelItemParent->IsActive());
    Play("tap btnShop\nexpect text tmpWeaponName \"M4 突击步枪\"\nexpect text tddWeaponType 主武器");
}

TEST_F(ShopAndBagTest, TheShopGivesAllTheFiguresOfEveryItem) {
    OpenMenu();
    Play("tap btnShop");
    const Ref<WeaponBrowser> browser = world.Get<WeaponBrowser>();
    for (int slot = 0; slot < 4; ++slot) {
        ChooseSlot(slot);
        for (const ShopCfg* weapon : browser->GetCurWeaponCfgList()) {
            SCOPED_TRACE(weapon->UName);
            if (weapon != browser->GetCurWeaponCfgList().front()) Play("tap btnNextWeapon");
            for (const char* label :
                 {"tmpWeaponName", "tmpWeaponDmg", "tmpFireRate", "tmpWeaponMag", "tmpVerRecoil", "tmpHorRecoil"}) {
                Play(fmt::format("expect shown {}", label));
            }
        }
    }
    // The last item of the last slot is still on show. It has no damage or magazine, and its
    // figures must appear as zeros and not be left out.
    Play("expect text tmpWeaponDmg \"伤害: 0 \"\nexpect text tmpWeaponMag \"弹容: 0/0\"");
}

TEST_F(ShopAndBagTest, ASightOfAnotherCostTypeIsFree) {
    OpenMenu(10);
    // Changed after OpenMenu has loaded the table, which a later load could overwrite, and before
    // the bag reads it. With this cost type neither currency icon shows and the purchase takes
    // nothing.
    for (ShopCfg& row : ConfigMgr::Instance().ShopCfgDic) {
        if (row.UName == "RedDotRound") row.CostType = 2;
    }
    Play(R"(tap btnBag
            tap RedDotRound/Bg/ClickBtn
            expect hidden imgWeaponGodIcon
            expect hidden imgWeaponGemIcon
            tap btnBuy
            expect toast "获得 圆形红点镜"
            expect state save.Gold == 10
            expect state save.Gem == 0)");
    EXPECT_TRUE(SaveHelper::IsUnlockedAttachmentOrSkin("M4", "RedDotRound"));
}

TEST_F(ShopAndBagTest, TheBagPreviewsBuysMountsAndRemovesSights) {
    // Just enough for both sights together, so the gold is 0 after the second and the purchase for
    // the next weapon is refused.
    OpenMenu(350);
    Play("tap btnBag\ntap RedDotRound/Bg/ClickBtn");
    // A tap on an entry already puts the sight on the model, before anything is bought.
    EXPECT_TRUE(IsSightShown("RedDotRound"));
    EXPECT_FALSE(IsSightShown("RedDotSquare"));
    // Buying also mounts the sight and takes the mark from the one before. After the removal, the
    // round sight goes back on through btnEquip without a second payment, as it is already owned.
    Play(R"(tap btnBuy
            expect toast "获得 圆形红点镜"
            expect toast 装备成功
            expect shown RedDotRound/Bg/EquipedMark
            tap RedDotSquare/Bg/ClickBtn
            tap btnBuy
            expect state save.Gold == 0
            expect hidden RedDotRound/Bg/EquipedMark
            expect shown RedDotSquare/Bg/EquipedMark
            tap btnUnEquip
            expect toast 卸下成功
            expect hidden RedDotSquare/Bg/EquipedMark
            tap RedDotRound/Bg/ClickBtn
            tap btnEquip
            tap tgSkinType
            expect hidden btnUnEquip
            expect text tmpEmptyList 暂无皮肤
            tap tgSightType
            tap btnNextWeapon
            tap btnBuy
            expect toast 金币不足)");
    EXPECT_EQ(SaveHelper::GetAimSightAttachmentType("M4"), AimSightRefName::GetAimSightTypeByName("RedDotRound"));
    // Sights are kept per weapon: what was mounted on M4 leaves AK105 with its iron sight.
    EXPECT_EQ(SaveHelper::GetAimSightAttachmentType("AK105"), AimSightType::IronSight);
}

TEST_F(ShopAndBagTest, APurchaseThatCannotBeSavedIsRefused) {
    OpenMenu(1000);
    // Blocked only now, so the gold added by OpenMenu is already in place and the purchases are
    // what fails.
    BlockSaving();
    Play("tap btnShop\ntap btnNextWeapon\ntap btnBuyWeapon\nexpect toast 保存失败\nexpect shown btnBuyWeapon");
    EXPECT_ANY_THROW(driver.ExpectToast("购买成功"));
    // The same gold is then tried on a sight; 1000 left at the end shows that neither failed
    // purchase took any.
    Play("tap btnCloseShopPanel\ntap btnBag\ntap btnBuy\nexpect shown btnBuy\nexpect state save.Gold == 1000");
    EXPECT_ANY_THROW(driver.ExpectToast("获得"));
    AllowSaving();
}

TEST_F(ShopAndBagTest, TheGiftIsPaidOnceEvenIfItsMenuHasGone) {
    OpenMenu();
    Play(
        "tap btnStarterRewardBox\ntap btnCancelStarterReward\nexpect hidden imgStarterRewardBox\ntap "
        "btnStarterRewardBox");
    // Kept across the scene change below, to find out whether the button it refers to still
    // exists.
    const Ref<Button> claim = world.Find("btnClaimAdStarterReward")->Get<Button>();
    ClickTwiceAtOnce("btnClaimAdStarterReward");
    Play("until shown LocalAdvert\nscene Menu\nuntil hidden LocalAdvert\nexpect toast 已领取新手礼包");
    // An empty reference confirms that the menu which started the advert is gone, so the gift was
    // paid without it.
    EXPECT_FALSE(claim);
    Play("expect hidden btnStarterRewardBox\nwait 10");

    // The button is hidden by now, hence Hidden::Include and a click sent directly. A second
    // advert does run, but the totals must remain those of a single gift.
    world.Find("btnClaimAdStarterReward", Hidden::Include)->Get<Button>()->onClick.Emit();
    Play(R"(until shown LocalAdvert
            until hidden LocalAdvert
            expect state save.Gold == 3500
            expect state save.Gem == 350
            tap btnStart
            expect text tmpAddGemCount 1
            expect text tmpAddGoldCount 1
            expect text tmpAddExpCount 1)");
}

TEST_F(ShopAndBagTest, AGiftThatCannotBeSavedStaysOnOffer) {
    OpenMenu();
    Play("tap btnStarterRewardBox\ntap btnClaimAdStarterReward\nuntil shown LocalAdvert");
    // Blocked once the advert is running, so the save that fails is the one for the gift itself.
    BlockSaving();
    Play("until hidden LocalAdvert\nexpect toast 礼包未领取\nexpect shown btnClaimAdStarterReward");
    AllowSaving();
    Play("expect state save.Gold == 0\nexpect state save.HasBuyStarterGift == 0");
}

TEST_F(ShopAndBagTest, ABoosterToggleShowsWhatIsSaved) {
    OpenMenu();
    // Turning off one booster must leave the others alone; the gem card is still in use.
    Play("tap btnStart\ntap tgUseAddGold\nexpect toast 取消使用金币加成卡");
    EXPECT_FALSE(SaveHelper::GetUseAddGoldCard());
    EXPECT_TRUE(SaveHelper::GetUseAddGemCard());
    BlockSaving();
    Play("tap tgUseAddExp\nexpect toast 保存失败");
    // The save failed, so the toggle has to go back to on, the state that is still saved.
    EXPECT_TRUE(world.Find("tgUseAddExp")->Get<Toggle>()->IsOn());
    AllowSaving();
}

}  // namespace
}  // namespace Dunvark
