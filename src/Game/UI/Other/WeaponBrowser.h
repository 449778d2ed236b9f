#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Signal.h"
#include "Game/Config/ShopCfg.h"
#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"

namespace Dunvark {

class Button;
class Dropdown;
class Text;
struct WeaponPlacement;

/// Leafs through the weapons of one loadout slot on the menu scene's stand, for the shop and the bag.
class WeaponBrowser final : public Component {
public:
    /// The player turned to another weapon or slot.
    Signal<> onChanged;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    /// Hides the menu's scenery and shows the first main weapon.
    void Open();
    /// Clears the stand and brings the scenery back.
    void Close();

    /// The shop's rows for the slot, owned or not, in the table's order.
    std::vector<const ShopCfg*> GetCurWeaponCfgList() const;
    /// Null when the slot has no weapon.
    const ShopCfg* CurWeapon() const;
    WeaponIndexType CurSlot() const { return curWeaponIndexType; }
    /// Empty when nothing is on the stand.
    Ref<Node> CurModel() const { return weaponModelIns; }

private:
    void Turn(int step);
    void SelectSlot(int option);
    /// The arrows, the page and the model of the weapon shown.
    void InitShopPanelOnShow();
    void ClearStand();
    void ShowWeaponModel(const ShopCfg& weapon);

    Ref<Button> btnLastWeapon;
    Ref<Button> btnNextWeapon;
    Ref<Dropdown> tddWeaponType;
    Ref<Text> tmpPage;
    AssetRef<WeaponPlacement> placement_;

    int curWeaponIndex = 0;
    WeaponIndexType curWeaponIndexType = WeaponIndexType::MainWeapon;
    Ref<Node> weaponModelIns;
};

}  // namespace Dunvark
