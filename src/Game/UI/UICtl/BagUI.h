#pragma once

#include <string>
#include <vector>

#include "Game/Config/ShopCfg.h"
#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/BagUIView.h"

namespace Dunvark {

class WeaponBrowser;

/// The bag: previews, buys, mounts and removes each weapon's sights.
class BagUI final : public UIBase {
public:
    void OnOpen(const std::any& data) override;
    void CloseBagPanel();

    /// Empty when the slot has no weapon.
    std::string GetCurWeaponName() const;
    /// The sights that the weapon accepts. The skins' tab lists nothing.
    std::vector<const ShopCfg*> GetCurShopItemCfgList() const;

    void OnClickEquipItem();
    void OnClickUnEquipItem();
    void OnClickBuyItem();

private:
    void InitBagPanelBtnEvent();
    void SelectTab(int itemType);
    void RespawnShopItemUI();
    void AddCell(const ShopCfg& item);
    /// An empty name selects nothing.
    void SelectItem(const std::string& itemName);
    /// Null when nothing is selected.
    const ShopCfg* SelectedItem() const;
    void RefreshBuyAndEquipBtnState();
    void UpdateShopItem3DModeOrSkin();

    BagUIView view_;
    Ref<WeaponBrowser> browser_;
    std::vector<Ref<Node>> cells_;  ///< each named after its item
    int curItemType = ShopCfg::AimSight;
    std::string curSelectItemName;
};

}  // namespace Dunvark
