/*
 * Takes the player from death to the next deployment. OnPlayerDead removes the player's node,
 * leaves a body if a template is set, and starts a countdown; its end turns on the overview camera
 * and the deploy screen. The deploy button then hides the screen and announces the return with the
 * chosen point, and the listeners of that event do the rest. The flag isDeployScreenShown_ guards
 * the last step.
 */
#include "Engine/Audio/SoundListener.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Game/GamePlay/GameMode/DeployPlayerEquip.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

// The flag is written before the event goes out, so a listener that reads it from GameHelper sees
// the new value.
void SetCountdownActive(bool active) {
    GameHelper::IsPlayerDeployCountdownActive = active;
    Dispatcher::TriggerEvent(EventCode::OnPlayerDeployCountdownActive, active);
}

/// Of several listeners, the one enabled last hears.
void HearFrom(Ref<Camera> camera) {
    if (!camera) return;
    const Ref<SoundListener> ears = camera->GetNode().GetOrAdd<SoundListener>();
    // Switched off first, so that enabling it is a real change even if it was on already.
    ears->SetEnabled(false);
    ears->SetEnabled(true);
}

void ShowWeaponPicker(DeployPlayerEquip& picker, bool isShow) {
    picker.SetCg(isShow);
    // Hiding leaves the page and the slot as they are; the next showing sets them again.
    if (!isShow) return;
    picker.SetWeaponPageState(true);
    picker.OnCurSelectWeaponIdxChange(WeaponIndexType::MainWeapon);
    picker.ShowWeaponPageOnPlayerDead();
    picker.SetVehiclePageState(false);
}

}  // namespace

// The button is found by its path on each call, so renaming or moving a node along that path makes
// this return null.
Ref<Button> MatchController::DeployButton() const {
    const Ref<Node> node = GetNode().Find("Canvas/DeployPlayerBg/Bottom/StartDeployBtn");
    return node ? node->Get<Button>() : nullptr;
}

void MatchController::InitDeployPointData() {
    SetDeployPlayerUIState(false);
    ToolKit::AddListener(DeployButton(), *this, [this] { OnPlayerRelive(); });
}

void MatchController::SetDeployPlayerUIState(bool isShow) {
    isDeployScreenShown_ = isShow;
    if (DeployPlayerBgCg) {
        DeployPlayerBgCg->SetAlpha(isShow ? 1 : 0);
        DeployPlayerBgCg->takesTouches = isShow;
    }
    // The markers take the opposite state of the deploy screen, so hiding the screen at the start
    // of a match also brings them up.
    if (OutScreenMarkRootCg) OutScreenMarkRootCg->SetAlpha(isShow ? 0 : 1);
    if (const Ref<Button> button = DeployButton()) {
        const bool isBlue = GameHelper::PlayerChooseTeam() == CharacterTeam::Blue;
        button->GetNode().Get<Image>()->color = isBlue ? GameHelper::BlueColor : GameHelper::RedColor;
    }
    if (WeaponVehicleSelecter) ShowWeaponPicker(*WeaponVehicleSelecter, isShow);
}

void MatchController::OnPlayerRelive() {
    // The first click clears the flag before it sends the event, so a second one cannot deploy the
    // player twice. A click after the end of the match does nothing.
    if (!isDeployScreenShown_ || isMatchOver) return;
    SetDeployPlayerUIState(false);
    Dispatcher::TriggerEvent(EventCode::OnPlayerRelive, deployPoint_);
}

void MatchController::OnPlayerDead() {
    // Drops the point chosen for the last life; the player has to choose again to appear elsewhere
    // than at the default.
    deployPoint_ = DefaultDeployPoint();
    ShowDeadBody();
    SetCountdownActive(true);
    // Counted in real time, so a changed time scale neither stretches nor shortens the wait.
    After(
        *this, GameHelper::SoldierRespawnDelay, [this] { EndDeployCountdown(); }, TimeBase::Real);
}

// Without a template the player's node is still removed, but no body appears and the listener
// stays where it was.
void MatchController::ShowDeadBody() const {
    const Ref<Node> player = GameHelper::PlayerGoRef;
    if (!player) return;
    player->Destroy();
    if (!DeadBodyTemplate) return;
    const Ref<Node> body = Instantiate(*DeadBodyTemplate, player->Position(), player->Rotation());
    HearFrom(body->GetInChildren<Camera>(Hidden::Include));
}

void MatchController::EndDeployCountdown() {
    SetCountdownActive(false);
    ToolKit::Activate(EvrCam);  // after the match too: the death view is about to take its camera away
    HearFrom(EvrCam);
    // If the match ended during the countdown, the camera still changes but no deploy screen
    // opens.
    if (!isMatchOver) SetDeployPlayerUIState(true);
}

}  // namespace Dunvark
