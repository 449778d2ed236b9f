/*
 * Drives the life of the battle HUD and calls on its sections. Creation binds the view and looks
 * up the components that later steps use, so it has to come first. Opening fills the displays and
 * connects the controls, enabling subscribes to game events, and each frame refreshes what changes
 * continuously.
 */
#include "Game/UI/UICtl/InputControllerUI.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Slider.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/Other/DelayedBar.h"
#include "Game/UI/Other/PausePanel.h"

namespace Dunvark {

REGISTER_COMPONENT(InputControllerUI);

void InputControllerUI::OnCreate() {
    view.Bind(GetNode());
    const auto groupOf = [](Ref<Rect> rect) { return rect->GetNode().Get<OpacityGroup>(); };
    soldierInputRootCg = groupOf(view.rectSoldierCtlRoot);
    vehicleFixBarCg = groupOf(view.rectFixVehicleHpRate);
    vehicleInputRootCg = groupOf(view.rectVehicleCtlRoot);
    tankCtlsCg = groupOf(view.rectVehicleTankCtls);
    heliAirCtlCg = groupOf(view.rectVehicleHeliAirCtls);
    vehicleJoystickCg = groupOf(view.rectVehicleJoyStick);
    joystickLeft = view.rectSoldierCtlRoot->GetNode().Get<JoystickLeft>();
    joystickRight = view.rectSoldierCtlRoot->GetNode().Get<JoystickRight>();
    playerHpBar_ = view.imgPlayerHpBar->GetNode().GetInParents<DelayedBar>();
    PrepareActionMarkPool();
}

void InputControllerUI::OnOpen(const std::any&) {
    view.imgSpecialWeaponCD->SetFillAmount(0);
    RefreshRecordTexts();
    WireSoldierControls();
    WireVehicleControls();
    ToolKit::AddListener(view.btnPause, *this, [] {
        // The panel is looked up at each press, and the press does nothing if none is found.
        if (const Ref<PausePanel> panel = CurrentWorld().Get<PausePanel>()) panel->ShowPausePanel();
    });
    // Applies the current flag, since an event raised before this screen subscribed would have
    // been missed.
    OnPlayerDeployCountdownActive(GameHelper::IsPlayerDeployCountdownActive);
    RefreshWeaponIcons();
    RefreshLayout();
    // Raised once the controls are wired and the icons and layout are refreshed, so its receivers
    // find them ready.
    Dispatcher::TriggerEvent(EventCode::OnInputCtlUIOpened);
    // The slider's listener shows later changes only, so the starting value is shown here.
    ShowEngineForce(view.slHeliAirForce->GetValue());
}

// Each enabling adds the listeners anew, so OnDisable has to remove them or events would be
// handled twice.
void InputControllerUI::OnEnable() {
    ListenToEquipment();
    ListenToRecord();
    ListenToVehicles();
    listeners_.Add(EventCode::OnPlayerBeHit, this, &InputControllerUI::OnPlayerBeHit);
    listeners_.Add(EventCode::OnPlayerDeployCountdownActive, this, &InputControllerUI::OnPlayerDeployCountdownActive);
}

void InputControllerUI::OnFrame() {
    CountScoreUp();
    RefreshLayout();
    view.imgSpecialWeaponCD->SetFillAmount(WeaponSlot::SpecialWeaponCDProgress);
    RefreshFixBar();
}

void InputControllerUI::OnPlayerDeployCountdownActive(bool active) { view.btnPause->interactable = !active; }

}  // namespace Dunvark
