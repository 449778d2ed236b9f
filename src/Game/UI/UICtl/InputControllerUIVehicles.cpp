/*
 * Carries vehicle events to the HUD widgets of tanks and helicopters: health, ammunition, aim
 * mark, height limit and engine force. ListenToVehicles wires the handlers. The selected tank
 * weapon is shared state: SelectTankWeapon stores it, announces it and moves the highlight, and
 * the layout code reads it to pick a reload timer. OnVehicleDriveStateChange clears what the last
 * ride left behind.
 */
#include <fmt/format.h>

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/UI/Other/DelayedBar.h"
#include "Game/UI/Other/EngineForceControl.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {
namespace {

// The bar is looked up from the image through its parents and dereferenced at once, so the image
// has to sit under a DelayedBar.
DelayedBar& BarOf(Ref<Image> image) { return *image->GetNode().GetInParents<DelayedBar>(); }

void ShowAmmo(Ref<Text> label, int magazine, int reserve) {
    UIBase::SetText(label, fmt::format("{}/{}", magazine, reserve));
}

}  // namespace

void InputControllerUI::ListenToVehicles() {
    using Self = InputControllerUI;
    listeners_.Add(EventCode::OnVehicleDriveStateChange, this, &Self::OnVehicleDriveStateChange);
    listeners_.Add(EventCode::OnTankHpInfoChange, this, &Self::OnTankHpInfoChange);
    listeners_.Add(EventCode::OnHeliAirHpInfoChange, this, &Self::OnHeliAirHpInfoChange);
    listeners_.Add(EventCode::OnSetVehicleHpDirectly, this, &Self::OnSetVehicleHpDirectly);
    listeners_.Add(EventCode::OnTankCannonBulletInfoChange, this, &Self::OnTankCannonBulletInfoChange);
    listeners_.Add(EventCode::OnTankGunBulletInfoChange, this, &Self::OnTankGunBulletInfoChange);
    listeners_.Add(EventCode::OnHeliAirBulletInfoChange, this, &Self::OnHeliAirBulletInfoChange);
    listeners_.Add(EventCode::OnRefreshVehickeAimMark, this, &Self::OnRefreshVehickeAimMark);
    listeners_.Add(EventCode::OnHeliAirMaxHeightChange, this, &Self::OnHeliAirMaxHeightChange);
    listeners_.Add(EventCode::OnHeliAirEngineForceDisplaySync, this, &Self::OnHeliAirEngineForceDisplaySync);
}

void InputControllerUI::SelectTankWeapon(bool cannon) {
    isTankUseCannon = cannon;
    // The event carries the fire mode as a number: 0 for the cannon, 1 for the gun.
    Dispatcher::TriggerEvent(EventCode::OnTankChangeFireMode, cannon ? 0 : 1);
    ShowTankWeapon();
}

void InputControllerUI::ShowTankWeapon() {
    // Both highlights follow the one flag, so exactly one of them is visible.
    SetScaledIn(*view.imgSelectTankCannon, isTankUseCannon);
    SetScaledIn(*view.imgSelectTankGun, !isTankUseCannon);
}

void InputControllerUI::ShowEngineForce(float force) {
    SetText(view.tmpCurHeliAirForce, std::to_string(RoundToInt(force)));
}

void InputControllerUI::OnVehicleDriveStateChange(bool driving) {
    // The mark is turned a little each frame during a reload and would otherwise start the next
    // ride at the angle where it stopped.
    view.imgTankReloadMark->GetNode().SetLocalRotation(NoRotation);
    view.slHeliAirForce->GetNode().Get<EngineForceControl>()->Stop();
    view.slHeliAirForce->SetValue(0);
    ShowEngineForce(0);
    CancelAim();
    // A new tank, or a new HUD, starts with the cannon whatever the other has selected.
    if (driving) SelectTankWeapon(isTankUseCannon);
}

void InputControllerUI::OnTankHpInfoChange(float rate) { BarOf(view.imgTankHpBar).RunTo(rate); }

void InputControllerUI::OnHeliAirHpInfoChange(float rate) { BarOf(view.imgHeliAirHpBar).RunTo(rate); }

void InputControllerUI::OnSetVehicleHpDirectly(float rate, VehicleType type) {
    // Sets the bar in one step, unlike the RunTo of ordinary health changes. A type other than
    // these two has no bar here and is ignored.
    if (type == VehicleType::Tank) BarOf(view.imgTankHpBar).SetAtOnce(rate);
    if (type == VehicleType::Helicopter) BarOf(view.imgHeliAirHpBar).SetAtOnce(rate);
}

void InputControllerUI::OnTankCannonBulletInfoChange(int magazine, int reserve) {
    ShowAmmo(view.tmpTankCannonAmmo, magazine, reserve);
}

void InputControllerUI::OnTankGunBulletInfoChange(int magazine, int reserve) {
    ShowAmmo(view.tmpTankGunAmmo, magazine, reserve);
}

void InputControllerUI::OnHeliAirBulletInfoChange(int magazine, int reserve) {
    ShowAmmo(view.tmpHeliAirCannonAmmo, magazine, reserve);
}

void InputControllerUI::OnRefreshVehickeAimMark(bool aiming) { SetScaledIn(*view.imgTankAimMark, aiming); }

void InputControllerUI::OnHeliAirMaxHeightChange(float meters) {
    // Rounds up before the conversion, so a height of 120.2 is shown as 121.
    SetText(view.tmpHeliAirMaxHeight, std::to_string(RoundToInt(std::ceil(meters))));
}

void InputControllerUI::OnHeliAirEngineForceDisplaySync(float force) {
    // The force comes from the game and not from the slider, so the slider is moved silently and
    // the number beside it is updated by hand.
    view.slHeliAirForce->SetValueSilently(force);
    ShowEngineForce(force);
}

}  // namespace Dunvark
