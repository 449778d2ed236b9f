/*
 * Runs the shop panel around a WeaponBrowser, which holds the weapon on show. A change there calls
 * RefreshWeaponUI, which asks the browser and the save what to display, and a purchase ends in the
 * same call. InitShopPanelBtnEvent has to come before the shop is opened, closed or bought from,
 * as those steps use the browser that it finds. The table of poses is separate and tells where a
 * weapon's model stands and how it is turned.
 */
#include <fmt/format.h>

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/Checkout.h"
#include "Game/UI/Other/WeaponBrowser.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {
namespace {

struct ModelPose {
    Vec3 position;  ///< m
    Vec3 rotation;  ///< degrees
};

const std::map<std::string, ModelPose, std::less<>>& ModelPoses() {
    // Built once, on the first call, and only read afterwards.
    static const std::map<std::string, ModelPose, std::less<>> poses = [] {
        std::map<std::string, ModelPose, std::less<>> table{
            {"HpBox", {{0, 0, 0.1f}, {15, 90, 0}}}, {"AmmoBox", {{0, 0, 0.1f}, {15, 90, 0}}},
            {"Hook", {{0, 0, 0.1f}, {0, 285, 15}}}, {"VehicleFix", {{0, 0, 0.1f}, {15, 135, 0}}},
            {"MK14", {{0, 0, -0.125f}, {0, 0, 0}}}, {"P90", {{0, 0, 0.125f}, {0, 0, 0}}},
            {"Kriss", {{0, 0, 0.075f}, {0, 0, 0}}}, {"M82A1", {{0, 0, -0.15f}, {0, 0, 0}}},
            {"RPG", {{0, 0, 0.25f}, {0, 0, 0}}},    {"Kar98", {{-0.1f, -0.05f, -0.175f}, {0, 0, 0}}},
        };
        // These five share one pose; operator[] adds each as a new entry.
        for (const char* name : {"DesertEagle", "SAF", "CZ75", "EGLM", "Glock"})
            table[name] = {{0, 0, 0.1f}, {0, 0, 0}};
        return table;
    }();
    return poses;
}

// HpBox gives 0.1 m along z and a turn of 15 and 90 degrees about x and y, while a name that is
// not listed gives zeros for both.
ModelPose ModelPoseOf(const std::string& weaponName) {
    const auto pose = ModelPoses().find(weaponName);
    return pose == ModelPoses().end() ? ModelPose{Vec3(0), Vec3(0)} : pose->second;
}

}  // namespace

Vec3 MenuUI::GetWeaponModelPos(const std::string& weaponName) { return ModelPoseOf(weaponName).position; }

Vec3 MenuUI::GetWeaponModelRotation(const std::string& weaponName) { return ModelPoseOf(weaponName).rotation; }

void MenuUI::InitShopPanelBtnEvent() {
    // The search includes hidden nodes because the shop panel may be closed at this point.
    shopBrowser_ = view_.imgShopBg->GetNode().GetInChildren<WeaponBrowser>(Hidden::Include);
    shopBrowser_->onChanged.Connect(*this, [this] { RefreshWeaponUI(); });
    ToolKit::AddListener(view_.btnBuyWeapon, *this, [this] { OnClickBuyWeapon(); });
}

void MenuUI::OnClickShop() {
    SetMainMenuUIState(false);
    ToolKit::Activate(view_.imgShopBg);
    shopBrowser_->Open();
    // Called directly, so the panel is right even if Open raises no change.
    RefreshWeaponUI();
}

void MenuUI::CloseShopPanel() {
    ToolKit::Deactivate(view_.imgShopBg);
    SetMainMenuUIState(true);
    shopBrowser_->Close();
}

void MenuUI::RefreshWeaponUI() {
    const ShopCfg* weapon = shopBrowser_->CurWeapon();
    // With no weapon both flags are false and everything switched below is hidden; otherwise just
    // one of them is true.
    const bool isOwned = weapon && SaveHelper::IsUnlockedWeapon(weapon->UName);
    const bool isForSale = weapon && !isOwned;
    ToolKit::SetActive(view_.btnBuyWeapon, isForSale);
    // Hiding the parent takes whatever stands beside the price label with it.
    ToolKit::SetActive(view_.tmpPrice->GetNode().Parent(), isForSale);
    ToolKit::SetActive(view_.tmpHasBuyWeapon, isOwned);
    ToolKit::SetActive(view_.rectWeaponInfo, weapon != nullptr);
    if (!weapon) return;
    Checkout::ShowPrice(*weapon, view_.tmpPrice, view_.imgWeaponGodIcon, view_.imgWeaponGemIcon);
    RefreshWeaponInfo(*weapon);
}

void MenuUI::RefreshWeaponInfo(const ShopCfg& weapon) {
    // The weapon's UName must have a property object, as the pointer is used at once.
    const WeaponPropertySObj& data = *ResMgr::Instance().GetWeaponPropertySObj(weapon.UName);
    view_.tmpWeaponName->text = weapon.DescName;
    FindAndSetText(&view_.rectWeaponInfo->GetNode(), weapon.Desc, "tmpWeaponDesc");
    view_.tmpWeaponDmg->text = fmt::format("伤害: {} ", data.damage);
    view_.tmpFireRate->text = fmt::format("射速: {}发/分钟", data.bulletShotPerMin);
    view_.tmpWeaponMag->text = fmt::format("弹容: {}/{}", data.maxMag, data.maxTotalBullets);
    // Recoil about the x axis is pitch, which the player sees as vertical.
    view_.tmpVerRecoil->text = fmt::format("垂直后坐力: {}", data.recoilXMul);
    view_.tmpHorRecoil->text = fmt::format("水平后坐力: {}", data.recoilYMul);
}

void MenuUI::OnClickBuyWeapon() {
    const ShopCfg* weapon = shopBrowser_->CurWeapon();
    // Buy stands last, so that no weapon or one already owned ends the call before any payment.
    if (!weapon || SaveHelper::IsUnlockedWeapon(weapon->UName) || !Checkout::Buy(*weapon)) return;
    UIMgr::Instance().Toast("购买成功");
    UIMgr::Instance().Toast(fmt::format("购买成功，{} -{}", Checkout::CurrencyName(*weapon), weapon->Price));
    RefreshWeaponUI();
}

}  // namespace Dunvark
