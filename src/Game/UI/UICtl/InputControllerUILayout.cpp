/*
 * Decides which HUD controls can be seen and used from the player's state: on foot, driving, or
 * neither. RefreshLayout works everything out afresh from GameHelper and goes on to the vehicle's
 * own controls only while driving, because those read the vehicle being driven. Widgets are hidden
 * by zero scale or zero opacity, and their nodes are not deactivated.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {

namespace {

constexpr float ReloadMarkDegreesPerSecond = -100;

void SetGroupOn(OpacityGroup& group, bool on) {
    group.SetAlpha(on ? 1 : 0);
    // Touch handling is separate from opacity, so a hidden group must have both flags cleared as
    // well.
    group.takesTouches = group.interactable = on;
}

}  // namespace

Color InputControllerUI::AimColor() { return GameHelper::IsRayCheckHitEnemy ? Color{1, 0, 0, 1} : Color{}; }

void InputControllerUI::SetScaledIn(const Component& widget, bool shown) {
    widget.GetNode().SetLocalScale(Vec3(shown ? 1 : 0));
}

void InputControllerUI::RefreshLayout() {
    const bool driving = GameHelper::IsPlayerDrivingVehicle();
    const Ref<Node> player = GameHelper::PlayerGoRef;
    SetScaledIn(*view.btnDriveVehicle, static_cast<bool>(GameHelper::DetectPlayerCanDriveVehicle));
    // With no active soldier and no vehicle, this and driving are both false, and both input
    // groups go off.
    const bool onFoot = !driving && player && player->IsActive();
    SetGroupOn(*soldierInputRootCg, onFoot);
    SetGroupOn(*vehicleInputRootCg, driving);
    // Nothing aims while the player is dead or choosing where to deploy.
    SetScaledIn(*view.rectCrosshairBg, onFoot || driving);
    SetScaledIn(*view.rectVehicleMidMarks, driving);
    if (driving) RefreshVehicleLayout();
}

void InputControllerUI::RefreshVehicleLayout() {
    const VehicleType type = GameHelper::CurPlayerDrivingVehicle->CurVehicleType;
    const bool tank = type == VehicleType::Tank;
    const bool helicopter = type == VehicleType::Helicopter;
    SetGroupOn(*tankCtlsCg, tank);
    SetGroupOn(*heliAirCtlCg, helicopter);
    SetScaledIn(*view.rectTankMidItems, tank || helicopter);
    if (!tank && !helicopter) return;

    SetGroupOn(*vehicleJoystickCg, helicopter);
    // A tank has one reload timer for each weapon, and only the selected weapon's timer drives the
    // mark.
    const float tankTimer =
        isTankUseCannon ? GameHelper::PlayerTankCannonReloadTimer : GameHelper::PlayerTankMachineGunReloadTimer;
    RefreshVehicleMarks((tank ? tankTimer : GameHelper::PlayerHeliAirReloadTimer) > 0);
}

void InputControllerUI::RefreshVehicleMarks(bool reloading) {
    view.imgTankAimMark->color = AimColor();
    SetScaledIn(*view.imgTankReloadMark, reloading);
    // Scaling by the frame time keeps the speed steady: a frame of 0.02 seconds turns the mark by
    // -2 degrees.
    if (reloading) view.imgTankReloadMark->GetNode().Rotate({0, 0, ReloadMarkDegreesPerSecond * Time().Delta()});
}

}  // namespace Dunvark
