/*
 * Handles the life of a player vehicle and the driver's way in and out. A click event reaches
 * OnClickInOrOut, which hides the soldier and enters, or puts the soldier outside and leaves.
 * Entering and leaving hand over the camera and the ears, record the driven vehicle in GameHelper,
 * call the subclass's hook and then tell the HUD. Listeners for play come and go with enabling,
 * while the destroy request is heard from the start until destruction.
 */
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Vehicle/VehicleExit.h"
#include "Game/GamePlay/Vehicle/VehicleTeamModelColor.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"

namespace Dunvark {

void PlayerVehicle::DeclareFields(Fields& fields) {
    FIELD(viecleTpsCamFollow);
    FIELD(CurExitPosTrans);
    FIELD(CurBodyRootCollider);
    FIELD(CurBodyMidTrans);
    FIELD(LowHpFireAndSmokeVfx);
    FIELD(VehicleExplosiveCanHitLayer);
    FIELD(wreckMaterial);
    FIELD(lowHpStateLimit);
    FIELD(aimFov);
}

// Copies the template's fields into the ones inherited from CharacterBase and IDriveVehicle,
// through which other code sees the vehicle. The hit points are set before RefreshSmoke, which
// depends on them. A camera is required here, ears are optional.
void PlayerVehicle::OnCreate() {
    UID = PlayerUID;
    Team = GameHelper::PlayerChooseTeam();
    VehicleGo = &GetNode();
    ExitPosTrans = CurExitPosTrans;
    CurVehicleType = kind_.type;
    BodyRootCollider = CurBodyRootCollider;
    BodyMidTrans = CurBodyMidTrans;
    SetMaxHp(kind_.maxHp);
    SetCurHp(kind_.maxHp);
    // Not left to OnStart, or a new vehicle would take the screen for a frame.
    camera_->SetEnabled(false);
    if (ears_) ears_->SetEnabled(false);
    RefreshSmoke();
}

void PlayerVehicle::OnEnable() {
    listeners_.Add(EventCode::OnPlayerClickInOrOutVehicleBtn, this, &PlayerVehicle::OnClickInOrOut);
    listeners_.Add(EventCode::OnInputCtlUIOpened, this, &PlayerVehicle::OnHudOpened);
    listeners_.Add(EventCode::OnVehicleFixing, this, &PlayerVehicle::OnVehicleFixing);
    // The event comes from kind_, so the tank and the helicopter can each answer to their own aim
    // button.
    listeners_.Add(kind_.aimEvent, this, &PlayerVehicle::ToggleAim);
}

void PlayerVehicle::OnStart() {
    // Kept apart from listeners_, so a disabled vehicle can still be destroyed on request.
    lifeListeners_.Add(kind_.destroyEvent, this, &PlayerVehicle::OnDestroyRequest);
    if (const auto paint = VehicleRoot().GetInChildren<VehicleTeamModelColor>()) paint->SetColorByTeam(Team);
    camera_->fieldOfView = kind_.normalFov;
    GameHelper::AddUICamToCurMainRenderCam(camera_);
    SendAmmoInfo();
}

void PlayerVehicle::OnDisable() {
    listeners_.RemoveAll();
    StopAiming();
}

void PlayerVehicle::OnDestroy() {
    lifeListeners_.RemoveAll();
    // Clears the shared reference before this object goes, but leaves it alone when another
    // vehicle is being driven.
    if (IsPlayerDrivingThisVehicle()) GameHelper::CurPlayerDrivingVehicle = nullptr;
}

bool PlayerVehicle::IsPlayerDrivingThisVehicle() const { return GameHelper::IsUseTargetVehicle_Player(VehicleGo); }

Node& PlayerVehicle::VehicleRoot() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? *parent : GetNode();
}

Ref<Node> PlayerVehicle::ForwardSource() const { return CurBodyMidTrans ? CurBodyMidTrans : VehicleGo; }

// Each enabled vehicle hears the click, so entering needs the detected vehicle's node to be this
// one, and leaving needs this one to be driven.
void PlayerVehicle::OnClickInOrOut(bool enter) {
    const Ref<Node> player = GameHelper::PlayerGoRef;
    if (IsDead() || IsPaused || !player) return;
    if (enter) {
        const Ref<IDriveVehicle> detected = GameHelper::DetectPlayerCanDriveVehicle;
        // A soldier who has just died may still have a vehicle detected.
        const Ref<CharacterBase> soldier = player->Get<CharacterBase>();
        if (!detected || detected->VehicleGo != VehicleGo || (soldier && soldier->IsDead())) return;
        player->SetActive(false);
        OnEnterVehicle();
    } else if (IsPlayerDrivingThisVehicle()) {
        // The driver goes out first, because PutDriverOutside reads the camera's angles and
        // OnExitVehicle resets the view.
        PutDriverOutside();
        OnExitVehicle();
    }
}

// Without an exit node the vehicle's middle serves as the wished place, and FindVehicleExit picks
// the final one. The soldier takes over the camera's angles, so the view keeps its direction, and
// is moved before being shown.
void PlayerVehicle::PutDriverOutside() {
    const Ref<Node> player = GameHelper::PlayerGoRef;
    if (!player) return;
    const Vec3 middle = (CurBodyMidTrans ? CurBodyMidTrans : VehicleGo)->Position();
    player->SetPosition(FindVehicleExit(VehicleRoot(), middle, ExitPosTrans ? ExitPosTrans->Position() : middle));
    if (const Ref<MyMouseLook> look = player->Get<MyMouseLook>()) look->SetAngle(camera_->GetNode().Euler());
    player->SetActive(true);
}

void PlayerVehicle::OnEnterVehicle() {
    Team = GameHelper::PlayerChooseTeam();
    // Set before OnDriverEntered, so the subclass's hook already finds the vehicle driven.
    // Clearing the detected vehicle below makes a further enter click do nothing until one is
    // detected again.
    GameHelper::CurPlayerDrivingVehicle = Ref(this);
    GameHelper::DetectPlayerCanDriveVehicle = nullptr;
    // The view is aligned before the camera is enabled, so no picture from the old angle appears.
    if (viecleTpsCamFollow) viecleTpsCamFollow->InitCamViewAlignedToVehicleForward(ForwardSource());
    camera_->SetEnabled(true);
    GameHelper::OccupyModeOutScreenPointCam = camera_;
    if (ears_) ears_->SetEnabled(true);
    OnDriverEntered();
    Dispatcher::TriggerEvent(EventCode::OnVehicleDriveStateChange, true);
    Dispatcher::TriggerEvent(EventCode::OnSetVehicleHpDirectly, CurHpRate(), CurVehicleType);
    SendAmmoInfo();
}

// Clears the driven vehicle first, so OnDriverLeft and the listeners already find it empty.
// RecordOnExit must precede InitCamView, which would otherwise change the view before it is
// recorded.
void PlayerVehicle::OnExitVehicle() {
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    if (viecleTpsCamFollow) {
        viecleTpsCamFollow->RecordOnExit();
        viecleTpsCamFollow->InitCamView();
    }
    camera_->SetEnabled(false);
    if (ears_) ears_->SetEnabled(false);
    StopAiming();
    OnDriverLeft();
    Dispatcher::TriggerEvent(EventCode::OnVehicleDriveStateChange, false);
    Dispatcher::TriggerEvent(EventCode::OnRefreshVehickeAimMark, false);
}

// A HUD that has just opened missed the earlier events, so the ammunition and the aim mark are
// sent again.
void PlayerVehicle::OnHudOpened() {
    SendAmmoInfo();
    Dispatcher::TriggerEvent(EventCode::OnRefreshVehickeAimMark, isAim);
}

}  // namespace Dunvark
