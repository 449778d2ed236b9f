/*
 * Keeps a slot and an index into that slot's weapons, and puts the weapon they pick on the stand.
 * Turn and SelectSlot change this pair, redraw through InitShopPanelOnShow and only then emit
 * onChanged, so a listener already finds the new model in CurModel. Open redraws without emitting,
 * so its caller has to refresh itself. The list of weapons is built anew from the shop's table on
 * each call.
 */
#include "Game/UI/Other/WeaponBrowser.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Scene/MenuScene.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/Other/WeaponPlacement.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponBrowser);

namespace {

/// In the order of the drop-down's options.
constexpr WeaponIndexType Slots[] = {WeaponIndexType::MainWeapon, WeaponIndexType::AssistWeapon,
                                     WeaponIndexType::ExplosiveWeapon, WeaponIndexType::SpecialWeapon};

}  // namespace

void WeaponBrowser::DeclareFields(Fields& fields) {
    FIELD(btnLastWeapon);
    FIELD(btnNextWeapon);
    FIELD(tddWeaponType);
    FIELD(tmpPage);
    fields("placement", placement_);
}

void WeaponBrowser::OnCreate() {
    ToolKit::AddListener(btnLastWeapon, *this, [this] { Turn(-1); });
    ToolKit::AddListener(btnNextWeapon, *this, [this] { Turn(1); });
    tddWeaponType->onChanged.Connect(*this, [this](int option) { SelectSlot(option); });
}

void WeaponBrowser::Open() {
    curWeaponIndex = 0;
    curWeaponIndexType = Slots[0];
    // Silent, as the state is already set above and SelectSlot would draw a second time and emit
    // onChanged.
    tddWeaponType->SetValueSilently(0);
    InitShopPanelOnShow();
    MenuScene::Instance()->SetEvrModelItemActive(false);
}

void WeaponBrowser::Close() {
    ClearStand();
    MenuScene::Instance()->SetEvrModelItemActive(true);
}

std::vector<const ShopCfg*> WeaponBrowser::GetCurWeaponCfgList() const {
    std::vector<const ShopCfg*> weapons;
    for (const ShopCfg& row : ConfigMgr::Instance().ShopCfgDic) {
        if (row.ShopType != ShopCfg::Weapon) continue;
        const auto property = ResMgr::Instance().GetWeaponPropertySObj(row.UName);
        // A row without a property object belongs to no slot and is left out, so the weapons
        // listed here had one.
        if (property && property->weaponIndexType == curWeaponIndexType) weapons.push_back(&row);
    }
    return weapons;
}

const ShopCfg* WeaponBrowser::CurWeapon() const {
    const auto weapons = GetCurWeaponCfgList();
    // The size is signed like the index. In an empty slot 0 < 0 fails, which gives null.
    return curWeaponIndex < std::ssize(weapons) ? weapons[static_cast<size_t>(curWeaponIndex)] : nullptr;
}

void WeaponBrowser::Turn(int step) {
    const int index = curWeaponIndex + step;
    // Stops at both ends instead of wrapping round, and then emits nothing.
    if (index < 0 || index >= std::ssize(GetCurWeaponCfgList())) return;
    curWeaponIndex = index;
    InitShopPanelOnShow();
    onChanged.Emit();
}

void WeaponBrowser::SelectSlot(int option) {
    if (option < 0 || option >= std::ssize(Slots)) return;
    // An index from one slot could lie past the end of another, so a new slot starts at 0.
    // Choosing the same slot again keeps the page.
    if (Slots[option] != curWeaponIndexType) curWeaponIndex = 0;
    curWeaponIndexType = Slots[option];
    InitShopPanelOnShow();
    onChanged.Emit();
}

void WeaponBrowser::InitShopPanelOnShow() {
    const auto count = std::ssize(GetCurWeaponCfgList());
    ToolKit::SetActive(btnLastWeapon, curWeaponIndex > 0);
    ToolKit::SetActive(btnNextWeapon, curWeaponIndex + 1 < count);
    // The first of three weapons shows "1 / 3" with only the next arrow. An empty slot hides both
    // arrows and blanks the page.
    tmpPage->text = count > 0 ? fmt::format("{} / {}", curWeaponIndex + 1, count) : "";
    ClearStand();
    if (const ShopCfg* weapon = CurWeapon()) ShowWeaponModel(*weapon);
}

void WeaponBrowser::ClearStand() {
    // Hidden as well, since what is destroyed is still drawn in this frame.
    ToolKit::Deactivate(weaponModelIns);
    // Takes whatever stands under the parent, not just weaponModelIns.
    ToolKit::DestroyAllChildren(MenuScene::Instance()->ShopModelParent);
    weaponModelIns = {};
}

void WeaponBrowser::ShowWeaponModel(const ShopCfg& weapon) {
    const auto model = ResMgr::Instance().Load<Template>(ResMgr::GetWeaponModelPrefabPath(weapon.UName));
    // The stand has been cleared by now, so a missing model leaves it empty and CurModel null.
    if (!model) return Log::Error("武器模型预制体不存在{}", weapon.UName);
    weaponModelIns = Instantiate(*model, MenuScene::Instance()->ShopModelParent);
    placement_->Place(*weaponModelIns, weapon.UName);
}

}  // namespace Dunvark
