/*
 * Runs the equipment panel of the deploy screen, where the player picks a weapon for each slot. A
 * slot button leads to OnCurSelectWeaponIdxChange, which rebuilds the cells from the shop table,
 * and a tap on an unlocked cell leads to OnWeaponSelected, which saves the choice and announces
 * it. The saved loadout is the only record of what is equipped, so icons and marks are read from
 * it each time. weaponCellsDic holds the cells of the selected slot by weapon name.
 */
#include "Game/GamePlay/GameMode/DeployPlayerEquip.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr std::array Slots{WeaponIndexType::MainWeapon, WeaponIndexType::AssistWeapon, WeaponIndexType::ExplosiveWeapon,
                           WeaponIndexType::SpecialWeapon};

/// The component on a child, or nothing when the template left either out.
template <class T>
Ref<T> ChildPart(Node& parent, std::string_view path) {
    // Either step may give nothing, so callers check the result before use.
    const Ref<Node> child = parent.Find(path);
    return child ? child->Get<T>() : Ref<T>();
}

void ShowWeaponIcon(Ref<Node> icon, const std::string& weaponName) {
    const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
    if (image) image->sprite = ResMgr::Instance().Load<Sprite>(ResMgr::GetWeaponIconPath(weaponName));
}

}  // namespace

REGISTER_COMPONENT(DeployPlayerEquip);

void DeployPlayerEquip::DeclareFields(Fields& fields) {
    FIELD(WeaponAndVehicleSelectRootCg);
    FIELD(RectBg2);
    FIELD(ShowHideLabel);
    FIELD(RectWeaponLayout);
    FIELD(RectVehicleLayout);
    FIELD(RectWeaponCell);
    FIELD(WeaponVehicleStateBtn);
    FIELD(WeaponTypeBtn);
    FIELD(VehicleTypeBtn);
    FIELD(WeaponSelectBtnMark);
    FIELD(VehicleSelectBtnMark);
    FIELD(WeaponCellsParent);
    FIELD(VehicleCellsParent);
    FIELD(ChangeWeapon1Btn);
    FIELD(ChangeWeapon2Btn);
    FIELD(ChangeWeapon3Btn);
    FIELD(ChangeWeapon4Btn);
}

void DeployPlayerEquip::OnCreate() {
    // This cell is the pattern that AddWeaponCell copies, and is not shown itself.
    ToolKit::Deactivate(RectWeaponCell);
    // Toggles by the background's own active flag, not by that of its parents.
    ToolKit::AddListener(WeaponVehicleStateBtn, *this,
                         [this] { SetExpanded(!RectBg2 || !RectBg2->GetNode().IsActiveSelf()); });
    ToolKit::AddListener(WeaponTypeBtn, *this, [this] { ShowWeaponPage(); });
    ToolKit::AddListener(VehicleTypeBtn, *this, [this] {
        SetVehiclePageState(true);
        SetWeaponPageState(false);
    });
    for (const WeaponIndexType slot : Slots) {
        ToolKit::AddListener(SlotButton(slot), *this, [this, slot] { OnCurSelectWeaponIdxChange(slot); });
    }
    ShowWeaponPage();
}

// The nodes stay active while hidden, so touches must be turned off along with the opacity.
void DeployPlayerEquip::SetCg(bool isShow) {
    if (!WeaponAndVehicleSelectRootCg) return;
    WeaponAndVehicleSelectRootCg->SetAlpha(isShow ? 1 : 0);
    WeaponAndVehicleSelectRootCg->takesTouches = isShow;
}

// The icons and slot marks are refreshed only on showing, as a hidden page does not need them.
void DeployPlayerEquip::SetWeaponPageState(bool isShow) {
    ToolKit::SetActive(RectWeaponLayout, isShow);
    ToolKit::SetActive(WeaponSelectBtnMark, isShow);
    if (!isShow) return;
    RefreshEquipedWeaponUI();
    RefreshCurWeaponIdxBtnSelectMark();
}

void DeployPlayerEquip::SetVehiclePageState(bool isShow) {
    ToolKit::SetActive(RectVehicleLayout, isShow);
    ToolKit::SetActive(VehicleSelectBtnMark, isShow);
}

// The slot is stored first because the other steps read it, and the cells are built before the
// last step, which marks the equipped one among them.
void DeployPlayerEquip::OnCurSelectWeaponIdxChange(WeaponIndexType weaponIndexType) {
    curSelectWeaponTypeIdx = weaponIndexType;
    SpawnWeaponCellsByType();
    RefreshCurWeaponIdxBtnSelectMark();
    RefreshCurSelectWeaponCellMark();
}

// Saving comes first, as both refreshes read the equipped name back from the save. Listeners of
// the event also find the new loadout already stored.
void DeployPlayerEquip::OnWeaponSelected(WeaponIndexType weaponIndexType, const std::string& weaponName) {
    SaveHelper::SaveEquipedWeapon(weaponIndexType, weaponName);
    RefreshEquipedWeaponUI();
    RefreshCurSelectWeaponCellMark();
    Dispatcher::TriggerEvent(EventCode::OnPlayerSoldierWeaponChange, weaponIndexType, weaponName);
}

void DeployPlayerEquip::SpawnWeaponCellsByType() {
    // Destruction waits for the end of the frame; until then the old cells must not take up room.
    for (const auto& [name, cell] : weaponCellsDic) cell->SetActive(false);
    ToolKit::DestroyAllChildren(WeaponCellsParent);
    // The map must not keep cells that are about to be destroyed, even when the check below ends
    // the method.
    weaponCellsDic.clear();
    if (!RectWeaponCell || !WeaponCellsParent) return;

    std::vector<ShopCfg> weapons = GetCurWeaponShopItemCfgList(curSelectWeaponTypeIdx);
    std::ranges::sort(weapons, {}, &ShopCfg::ID);
    // Moves the unlocked weapons to the front and keeps the order by ID within both groups. If 2
    // and 4 of the IDs 1 to 4 are unlocked, the cells run 2, 4, 1, 3.
    const auto firstLocked = std::stable_partition(weapons.begin(), weapons.end(), [](const ShopCfg& weapon) {
        return SaveHelper::IsUnlockedWeapon(weapon.UName);
    });
    // The partition point already tells the groups apart: whatever lies before it is unlocked.
    for (auto weapon = weapons.begin(); weapon != weapons.end(); ++weapon) AddWeaponCell(*weapon, weapon < firstLocked);
}

// Children are found by name, so the pattern cell must use the names given here and "SelectMark".
// A missing text is skipped.
void DeployPlayerEquip::AddWeaponCell(const ShopCfg& weapon, bool unlocked) {
    const Ref<Node> cell = Instantiate(RectWeaponCell->GetNode(), WeaponCellsParent);
    cell->SetName(weapon.UName);
    // The copy comes from the hidden pattern and has to be switched on.
    cell->SetActive(true);
    if (const Ref<Text> name = ChildPart<Text>(*cell, "Name")) name->text = weapon.DescName;
    ToolKit::SetActive(cell->Find("Locked"), !unlocked);
    ShowWeaponIcon(cell->Find("ChooseBtn"), weapon.UName);
    // The name is copied, as the row belongs to a list that is gone by the time of a tap. The lock
    // state is that of the moment the cell was built; a later unlocking shows after the next
    // rebuild. Reading the slot at the tap is right because each change of slot replaces the
    // cells.
    ToolKit::AddListener(ChildPart<Button>(*cell, "ChooseBtn"), *this, [this, unlocked, name = weapon.UName] {
        if (unlocked) OnWeaponSelected(curSelectWeaponTypeIdx, name);
    });
    // Names must be unique within a slot: a second cell of the same name would take this entry,
    // and the first would no longer be marked or hidden.
    weaponCellsDic[weapon.UName] = cell;
}

// Exactly the cell with the saved name is marked; if that weapon is not in the list, none is.
void DeployPlayerEquip::RefreshCurSelectWeaponCellMark() {
    const std::string equipped = SaveHelper::GetEquipedWeaponName(curSelectWeaponTypeIdx);
    for (const auto& [name, cell] : weaponCellsDic) ToolKit::SetActive(cell->Find("SelectMark"), name == equipped);
}

void DeployPlayerEquip::RefreshCurWeaponIdxBtnSelectMark() {
    for (const WeaponIndexType slot : Slots) {
        const Ref<Button> button = SlotButton(slot);
        if (button) ToolKit::SetActive(button->GetNode().Find("SelectMark"), slot == curSelectWeaponTypeIdx);
    }
}

void DeployPlayerEquip::RefreshEquipedWeaponUI() {
    for (const WeaponIndexType slot : Slots) {
        const Ref<Button> button = SlotButton(slot);
        if (button) ShowWeaponIcon(button->GetNode().Find("Icon"), SaveHelper::GetEquipedWeaponName(slot));
    }
}

// The shop row does not tell the slot, so it comes from the weapon's tuning asset. A weapon
// without that asset is left out, and special items need one too in order to be listed.
std::vector<ShopCfg> DeployPlayerEquip::GetCurWeaponShopItemCfgList(WeaponIndexType curWeaponIndexType) {
    std::vector<ShopCfg> weapons;
    for (const ShopCfg& row : ConfigMgr::Instance().ShopCfgDic) {
        if (row.ShopType != ShopCfg::Weapon) continue;
        const AssetRef<WeaponPropertySObj> tuning = ResMgr::Instance().GetWeaponPropertySObj(row.UName);
        if (tuning && tuning->weaponIndexType == curWeaponIndexType) weapons.push_back(row);
    }
    return weapons;
}

// Gives null for None and for a button that is not set, so the refresh methods check before use.
Ref<Button> DeployPlayerEquip::SlotButton(WeaponIndexType slot) const {
    switch (slot) {
        case WeaponIndexType::MainWeapon: return ChangeWeapon1Btn;
        case WeaponIndexType::AssistWeapon: return ChangeWeapon2Btn;
        case WeaponIndexType::ExplosiveWeapon: return ChangeWeapon3Btn;
        case WeaponIndexType::SpecialWeapon: return ChangeWeapon4Btn;
        default: return nullptr;
    }
}

void DeployPlayerEquip::SetExpanded(bool expanded) {
    ToolKit::SetActive(RectBg2, expanded);
    if (ShowHideLabel) ShowHideLabel->text = expanded ? "隐藏" : "显示";
}

// Selecting the current slot again rebuilds its cells, so weapons unlocked in the meantime appear
// as such when the page is opened.
void DeployPlayerEquip::ShowWeaponPage() {
    SetWeaponPageState(true);
    SetVehiclePageState(false);
    OnCurSelectWeaponIdxChange(curSelectWeaponTypeIdx);
}

}  // namespace Dunvark
