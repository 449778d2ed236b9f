/*
 * Declares the component behind the weapon and vehicle panel of the deploy screen. Its state is
 * one selected slot and a map of cells keyed by string. ShowWeaponPicker in the match code drives
 * it from outside: visibility first, then the weapon page, the main slot, the unfolding and last
 * the vehicle page. To hide it, SetCg(false) alone is called.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Config/ShopCfg.h"
#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"

namespace Dunvark {

class Button;
class OpacityGroup;
class Rect;
class Text;

/// The weapon picker: four slots, and the weapons that fit the chosen one. A choice is saved at once.
class DeployPlayerEquip final : public Component {
public:
    Ref<OpacityGroup> WeaponAndVehicleSelectRootCg;
    Ref<Rect> RectBg2;  ///< the panel that folds away
    Ref<Text> ShowHideLabel;
    Ref<Rect> RectWeaponLayout;
    Ref<Rect> RectVehicleLayout;
    Ref<Rect> RectWeaponCell;  ///< the pattern of a cell
    Ref<Button> WeaponVehicleStateBtn;
    Ref<Button> WeaponTypeBtn;
    Ref<Button> VehicleTypeBtn;
    Ref<Node> WeaponSelectBtnMark;
    Ref<Node> VehicleSelectBtnMark;
    Ref<Node> WeaponCellsParent;
    Ref<Node> VehicleCellsParent;
    Ref<Button> ChangeWeapon1Btn;
    Ref<Button> ChangeWeapon2Btn;
    Ref<Button> ChangeWeapon3Btn;
    Ref<Button> ChangeWeapon4Btn;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    void SetCg(bool isShow);
    void SetWeaponPageState(bool isShow);
    void SetVehiclePageState(bool isShow);
    // Can only unfold the panel; folding it needs the private SetExpanded(false).
    void ShowWeaponPageOnPlayerDead() { SetExpanded(true); }
    void OnCurSelectWeaponIdxChange(WeaponIndexType weaponIndexType);
    void OnWeaponSelected(WeaponIndexType weaponIndexType, const std::string& weaponName);

    void SpawnWeaponCellsByType();
    void RefreshCurSelectWeaponCellMark();
    void RefreshCurWeaponIdxBtnSelectMark();
    void RefreshEquipedWeaponUI();
    static std::vector<ShopCfg> GetCurWeaponShopItemCfgList(WeaponIndexType curWeaponIndexType);

private:
    Ref<Button> SlotButton(WeaponIndexType slot) const;
    void SetExpanded(bool expanded);
    void ShowWeaponPage();
    void AddWeaponCell(const ShopCfg& weapon, bool unlocked);

    // The deploy screen selects this same slot again whenever it opens, so another choice of slot
    // does not last until the next death.
    WeaponIndexType curSelectWeaponTypeIdx = WeaponIndexType::MainWeapon;
    // A map keeps one node per key, so two cells with the same key could not both be held.
    std::map<std::string, Ref<Node>> weaponCellsDic;
};

}  // namespace Dunvark
