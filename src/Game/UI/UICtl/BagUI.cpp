/*
 * Lists the sights that fit the browser's current weapon and lets the player preview, buy, mount
 * and remove them. A new weapon, slot or tab leads to RespawnShopItemUI, which rebuilds the cells
 * and selects the first. SelectItem then updates the title, the price, the buttons and the sight
 * on the model. The selection is kept as a name and looked up when needed. Ownership and mounting
 * are read from SaveHelper for the pair of weapon and item, so the buttons must be refreshed after
 * a save.
 */
#include "Game/UI/UICtl/BagUI.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"
#include "Game/GamePlay/Equip/Weapon/WeaponAttachmentCtller.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/Checkout.h"
#include "Game/UI/Other/WeaponBrowser.h"

namespace Dunvark {

REGISTER_COMPONENT(BagUI);

namespace {

/// The skins' tab asks for a kind of item that no shop row has.
constexpr int SkinTab = 3;
constexpr float EquipVolume = 0.75f;

}  // namespace

void BagUI::OnOpen(const std::any&) {
    // The listeners connected below need both the bound view and the browser, so these two come
    // first.
    view_.Bind(GetNode());
    browser_ = GetNode().GetInChildren<WeaponBrowser>();
    InitBagPanelBtnEvent();
    browser_->Open();
    // The browser's Open emits no onChanged, so the first list has to be made here.
    RespawnShopItemUI();
}

void BagUI::CloseBagPanel() {
    browser_->Close();
    Close();
    // Otherwise a second finger could still put a weapon on the stand in this frame.
    GetNode().SetActive(false);
}

void BagUI::InitBagPanelBtnEvent() {
    ToolKit::AddListener(view_.btnClose, *this, [this] { CloseBagPanel(); });
    ToolKit::AddListener(view_.btnBuy, *this, [this] { OnClickBuyItem(); });
    ToolKit::AddListener(view_.btnEquip, *this, [this] { OnClickEquipItem(); });
    ToolKit::AddListener(view_.btnUnEquip, *this, [this] { OnClickUnEquipItem(); });
    browser_->onChanged.Connect(*this, [this] { RespawnShopItemUI(); });
    view_.tgSightType->onChanged.Connect(*this, [this](bool) { SelectTab(ShopCfg::AimSight); });
    view_.tgSkinType->onChanged.Connect(*this, [this](bool) { SelectTab(SkinTab); });
}

void BagUI::SelectTab(int itemType) {
    // The tab already shown is ignored, so its list and selection stay as they are.
    if (curItemType == itemType) return;
    curItemType = itemType;
    RespawnShopItemUI();
}

std::string BagUI::GetCurWeaponName() const {
    const ShopCfg* weapon = browser_->CurWeapon();
    return weapon ? weapon->UName : "";
}

std::vector<const ShopCfg*> BagUI::GetCurShopItemCfgList() const {
    const ShopCfg* weapon = browser_->CurWeapon();
    if (!weapon || curItemType != ShopCfg::AimSight) return {};
    // There is no null check here: this relies on the browser listing only weapons whose property
    // object was found.
    const auto& accepted = ResMgr::Instance().GetWeaponPropertySObj(weapon->UName)->supportAimSightTypeList;
    std::vector<const ShopCfg*> sights;
    for (const ShopCfg& row : ConfigMgr::Instance().ShopCfgDic) {
        if (row.ShopType != ShopCfg::AimSight) continue;
        // A sight fits when the type derived from its name is among those the weapon accepts. The
        // result keeps the order of the shop's table.
        if (std::ranges::count(accepted, AimSightRefName::GetAimSightTypeByName(row.UName)) > 0) sights.push_back(&row);
    }
    return sights;
}

void BagUI::RespawnShopItemUI() {
    // Hidden as well, so that they give up their places in the row at once.
    for (const Ref<Node>& cell : cells_) cell->SetActive(false);
    ToolKit::DestroyAllChildren(&view_.rectContent->GetNode());
    // Drops the references to the destroyed cells before RefreshBuyAndEquipBtnState goes through
    // the list again.
    cells_.clear();

    const auto items = GetCurShopItemCfgList();
    for (const ShopCfg* item : items) AddCell(*item);
    ToolKit::SetActive(view_.tmpEmptyList, items.empty());
    view_.tmpEmptyList->text =
        curItemType == SkinTab
            ? "暂无皮肤"
            : fmt::format("{} 没有可用的瞄具", browser_->CurWeapon() ? browser_->CurWeapon()->DescName : "");
    // Runs for an empty list too, so that the title is blanked and the buttons no longer follow
    // the previous item.
    SelectItem(items.empty() ? "" : items.front()->UName);
}

void BagUI::AddCell(const ShopCfg& item) {
    const Ref<Node> cell = Instantiate(view_.rectShopItemCell->GetNode(), &view_.rectContent->GetNode());
    // RefreshBuyAndEquipBtnState tells by this name which cell is selected and which is mounted.
    cell->SetName(item.UName);
    // The copy is switched on explicitly, so the template it comes from can stay hidden.
    cell->SetActive(true);
    cell->Find("Bg/Icon")->Get<Image>()->sprite = ResMgr::Instance().GetWeaponAttachmentIcon(item.UName);
    FindAndSetText(cell, item.DescName, "Bg/Name");
    ToolKit::AddListener(cell->Find("Bg/ClickBtn")->Get<Button>(), *this,
                         [this, name = item.UName] { SelectItem(name); });
    cells_.push_back(cell);
}

void BagUI::SelectItem(const std::string& itemName) {
    curSelectItemName = itemName;
    const ShopCfg* item = SelectedItem();
    view_.tmpShopItemName->text = item ? fmt::format("{}\n{}", GetCurWeaponName(), item->DescName) : "";
    // Without an item the last price stays in its label, and the refresh below hides rectCostBg.
    if (item) Checkout::ShowPrice(*item, view_.tmpPrice, view_.imgWeaponGodIcon, view_.imgWeaponGemIcon);
    RefreshBuyAndEquipBtnState();
    UpdateShopItem3DModeOrSkin();
}

const ShopCfg* BagUI::SelectedItem() const { return ConfigMgr::Instance().GetShopCfgByName(curSelectItemName); }

void BagUI::RefreshBuyAndEquipBtnState() {
    const std::string weapon = GetCurWeaponName();
    const bool isOwned = SaveHelper::IsUnlockedAttachmentOrSkin(weapon, curSelectItemName);
    const bool isEquipped = SaveHelper::IsEquippedAttachmentOrSkin(weapon, curSelectItemName);
    // An item that is not owned shows Buy and its cost, an owned one either Equip or UnEquip. With
    // nothing selected there is nothing for sale, whatever the save answers.
    const bool isForSale = SelectedItem() && !isOwned;
    ToolKit::SetActive(view_.btnBuy, isForSale);
    ToolKit::SetActive(view_.rectCostBg, isForSale);
    ToolKit::SetActive(view_.btnEquip, isOwned && !isEquipped);
    ToolKit::SetActive(view_.btnUnEquip, isOwned && isEquipped);
    // Goes through all the cells, because a new selection must also take the mark off the old one.
    for (const Ref<Node>& cell : cells_) {
        cell->Find("Bg/SelectMark")->SetActive(cell->Name() == curSelectItemName);
        cell->Find("Bg/EquipedMark")->SetActive(SaveHelper::IsEquippedAttachmentOrSkin(weapon, cell->Name()));
    }
}

// Puts the selected sight on the displayed model as a preview, whether it is owned or not, and
// saves nothing. Special weapons and the skins' tab leave the model as it is.
void BagUI::UpdateShopItem3DModeOrSkin() {
    const Ref<Node> model = browser_->CurModel();
    if (!model || curItemType != ShopCfg::AimSight || browser_->CurSlot() == WeaponIndexType::SpecialWeapon) return;
    const Ref<WeaponAttachmentCtller> sights = model->GetInChildren<WeaponAttachmentCtller>();
    if (!sights) return Log::Error("WeaponAttachmentCtller瞄具组件为空");
    sights->SetAimSight(curSelectItemName);
}

void BagUI::OnClickEquipItem() {
    if (!SelectedItem()) return;
    if (!SaveHelper::SaveEquipAttachment(GetCurWeaponName(), curSelectItemName)) return Checkout::Refuse("装备失败");
    UIMgr::Instance().Toast("装备成功");
    SoundMgr::Instance().PlayUISound("GemChange", EquipVolume);
    // Mounting turns Equip into UnEquip and changes the marks, which are read from the save again.
    RefreshBuyAndEquipBtnState();
}

void BagUI::OnClickUnEquipItem() {
    if (!SelectedItem()) return;
    const bool isSaved = SaveHelper::SaveUnEquipAttachment(GetCurWeaponName(), curSelectItemName);
    UIMgr::Instance().Toast(isSaved ? "卸下成功" : "卸下失败");
    // The toast tells success from failure, while the buttons follow the save in both cases.
    RefreshBuyAndEquipBtnState();
}

void BagUI::OnClickBuyItem() {
    if (curSelectItemName.empty()) return Log::Error("请选择要购买的商品");
    const auto items = GetCurShopItemCfgList();
    if (items.empty()) return Log::Error("商品列表为空");
    // The selection must be in the current weapon's list, so a sight that the weapon does not
    // accept is never passed to Checkout.
    const auto listed =
        std::ranges::find_if(items, [this](const ShopCfg* row) { return row->UName == curSelectItemName; });
    if (listed == items.end()) return Log::Error("商品ShopCfg不存在{}", curSelectItemName);
    const ShopCfg* item = *listed;
    const std::string weapon = GetCurWeaponName();
    // Comes before Checkout::Buy, so that a sight already owned for this weapon is not paid for
    // again.
    if (SaveHelper::IsUnlockedAttachmentOrSkin(weapon, item->UName)) {
        return UIMgr::Instance().Toast("已拥有 " + item->DescName);
    }
    if (!Checkout::Buy(*item, weapon)) return;
    UIMgr::Instance().Toast("获得 " + item->DescName);
    // Needed although mounting refreshes too: when OnClickEquipItem fails it returns before its
    // own refresh, and Buy would stay visible for a sight now owned.
    RefreshBuyAndEquipBtnState();
    OnClickEquipItem();
}

}  // namespace Dunvark
