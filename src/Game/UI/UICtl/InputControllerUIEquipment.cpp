/*
 * Keeps the soldier's equipment on the HUD in step with events: weapon icons, ammunition,
 * grenades, the special item's buttons, the hook's cancel mark and the vehicle repair bar.
 * ListenToEquipment wires the handlers, which write to the widgets as events arrive. The repair
 * bar also depends on time: its event sets a countdown, and RefreshFixBar has to be called again
 * and again to run it down.
 */
#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {

namespace {

constexpr float FixBarSeconds = 1.5f;
constexpr Color fixingVehicleHpRateBarColor{1, 1, 1, 100 / 255.0f};

void ShowWeaponIcon(Image& icon, WeaponIndexType slot) {
    const std::string name = SaveHelper::GetEquipedWeaponName(slot);
    icon.sprite = name.empty() ? nullptr : ResMgr::Instance().Load<Sprite>(ResMgr::GetWeaponIconPath(name));
    icon.SetEnabled(icon.sprite != nullptr);  // or else it would be a white box
}

}  // namespace

void InputControllerUI::ListenToEquipment() {
    listeners_.Add(EventCode::OnSuccessUseHook, this, &InputControllerUI::OnSuccessUseHook);
    listeners_.Add(EventCode::OnCancelHook, this, &InputControllerUI::OnCancelHook);
    // Changing weapon, reloading and opening the attachment screen share one handler, since all
    // three have to end aiming.
    listeners_.Add(EventCode::OnChangeWeaponCancelAim, this, &InputControllerUI::CancelAim);
    listeners_.Add(EventCode::OnEnterReload, this, &InputControllerUI::CancelAim);
    listeners_.Add(EventCode::OnOpenChangeAttachmentUI, this, &InputControllerUI::CancelAim);
    listeners_.Add(EventCode::OnWeaponInfoChange, this, &InputControllerUI::OnWeaponInfoChange);
    listeners_.Add(EventCode::OnPlayerSoldierWeaponChange, this, &InputControllerUI::OnPlayerSoldierWeaponChange);
    listeners_.Add(EventCode::OnGrenadeCountChange, this, &InputControllerUI::OnGrenadeCountChange);
    listeners_.Add(EventCode::OnPlayerInitFinished, this, &InputControllerUI::OnPlayerInitFinished);
    listeners_.Add(EventCode::OnVehicleFixingShowHpBar, this, &InputControllerUI::OnVehicleFixingShowHpBar);
}

void InputControllerUI::RefreshWeaponIcons() {
    ShowWeaponIcon(*view.imgWeaponIcon1, WeaponIndexType::MainWeapon);
    ShowWeaponIcon(*view.imgWeaponIcon2, WeaponIndexType::AssistWeapon);
    ShowWeaponIcon(*view.imgWeaponIcon3, WeaponIndexType::ExplosiveWeapon);
    ShowWeaponIcon(*view.imgSpecialWeapon, WeaponIndexType::SpecialWeapon);
}

// The dispatcher matches an event's argument types exactly, so the name comes by value.
void InputControllerUI::OnPlayerSoldierWeaponChange(WeaponIndexType,
                                                    std::string) {  // NOLINT(performance-unnecessary-value-param)
    // The slot and name in the event are ignored and all four icons are read again from the save,
    // so the save must hold the new weapon before the event is raised.
    RefreshWeaponIcons();
}

void InputControllerUI::OnWeaponInfoChange(Ref<WeaponBase> weapon) {
    const Ref<Text> labels[] = {view.tmpWeapon1Ammo, view.tmpWeapon2Ammo, view.tmpWeapon3Ammo};
    // The slot index picks the label, so only 0 to 2 pass; an index of 3 would read past the
    // array.
    if (!weapon || weapon->weaponSlotIdx < 0 || weapon->weaponSlotIdx >= std::ssize(labels)) return;
    SetText(labels[weapon->weaponSlotIdx], fmt::format("{0}/{1}", weapon->curMag, weapon->curTotalBullets));
}

void InputControllerUI::OnGrenadeCountChange(int count) { SetText(view.tmpGrenadeCount, std::to_string(count)); }

// The equipped special item decides the panel. Boxes or an empty slot hide it, a hook or repair
// tool shows it, and a name outside these leaves it as it was.
void InputControllerUI::OnPlayerInitFinished() {
    const std::string item = SaveHelper::GetEquipedWeaponName(WeaponIndexType::SpecialWeapon);
    if (item.empty() || item == "AmmoBox" || item == "HpBox") {
        ToolKit::Deactivate(view.rectSpecialWeaponBg);
    } else if (item == "Hook" || item == "VehicleFix") {
        ToolKit::Activate(view.rectSpecialWeaponBg);
        // The two buttons share the panel, so each is set on every pass: choosing the hook also
        // switches the repair button off.
        ToolKit::SetActive(view.btnUseHook, item == "Hook");
        ToolKit::SetActive(view.btnUseVehicleFix, item == "VehicleFix");
    }
}

void InputControllerUI::OnSuccessUseHook() {
    CancelAim();
    joystickRight->OnSuccessUseHook();
    SetScaledIn(*view.imgCancelHookMark, true);
}

void InputControllerUI::OnCancelHook() { SetScaledIn(*view.imgCancelHookMark, false); }

void InputControllerUI::OnVehicleFixingShowHpBar(float rate) {
    view.imgFixVehicleHpRateBar->SetFillAmount(rate);
    // Every event restarts the full 1.5 seconds, so the bar stays up through a steady repair and
    // goes 1.5 seconds after the last event.
    isShowVehicleFixBarTimer = FixBarSeconds;
}

void InputControllerUI::RefreshFixBar() {
    // The timer goes on falling below zero while no repair runs. Only its sign is tested, and the
    // next event overwrites it.
    isShowVehicleFixBarTimer -= Time().Delta();
    vehicleFixBarCg->SetAlpha(isShowVehicleFixBarTimer > 0 ? 1 : 0);
    Image& bar = *view.imgFixVehicleHpRateBar;
    // An unfinished repair is drawn in translucent white, with an alpha of about 0.39, and a full
    // bar in the default colour.
    bar.color = bar.FillAmount() >= 1 ? Color{} : fixingVehicleHpRateBarColor;
}

}  // namespace Dunvark
