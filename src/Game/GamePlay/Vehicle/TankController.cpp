/*
 * Runs the player's tank apart from its shooting: setup, turret, engine sound and the driver's
 * coming and going. OnStart fills the guns and clears the reload timers before the base class
 * starts. While the player drives, OnFrame keeps a held machine gun firing, and OnLateFrame turns
 * the turret and barrels after the camera. Entering and leaving both clear the drive keys, so that
 * no held button carries over.
 */
#include "Game/GamePlay/Vehicle/TankController.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/CheckRayHitEnemyMark.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark {

REGISTER_COMPONENT(TankController);

TankController::TankController()
    : PlayerVehicle({.type = VehicleType::Tank,
                     .maxHp = GameHelper::TankBasicMaxHP,
                     .normalFov = 65,
                     .hpEvent = EventCode::OnTankHpInfoChange,
                     .aimEvent = EventCode::OnTankAimStateChange,
                     .destroyEvent = EventCode::OnPlayerDestroyTank}) {}

void TankController::DeclareFields(Fields& fields) {
    PlayerVehicle::DeclareFields(fields);
    // These two members belong to the base class but are declared here under the tank's own names.
    fields("TankCam", camera_);
    fields("TankAudioListener", ears_);
    FIELD(TankFireCam);
    FIELD(TankAudioSource);
    FIELD(TankCannonFireSound);
    FIELD(TankMachineGunWeaponData);
    FIELD(TurretHorRot);
    FIELD(TurretVertRot);
    FIELD(MachineGunTurretVertRot);
    FIELD(CannonMuzzleTrans);
    FIELD(MachineGunMuzzleTrans);
    FIELD(DeadHideGoTrans);
    FIELD(CannonFireMuzzleVfx);
    FIELD(GunFireMuzzleVfx);
    FIELD(MinVerAngle);
    FIELD(MaxVerAngle);
    FIELD(RotSmooth);
    FIELD(maxCannonMag);
    FIELD(maxCannonTotalAmmo);
    FIELD(maxMachineGunMag);
    FIELD(maxMachineGunTotalAmmo);
}

void TankController::OnEnable() {
    PlayerVehicle::OnEnable();
    listeners_.Add(EventCode::OnTankHandReload, this, &TankController::OnTankHandReload);
}

void TankController::OnStart() {
    wreckSound_ = TankCannonFireSound;
    // Until here both guns have limits of zero. With the default limits the cannon starts with 1
    // shell loaded and 34 in reserve, the machine gun with 50 and 750.
    cannon_ = {maxCannonMag, maxCannonTotalAmmo};
    machineGun_ = {maxMachineGunMag, maxMachineGunTotalAmmo};
    // The timers belong to GameHelper, not to this tank, and a value left above zero would block
    // both firing and reloading.
    GameHelper::PlayerTankCannonReloadTimer = 0;
    GameHelper::PlayerTankMachineGunReloadTimer = 0;
    TankAudioSource->SetEnabled(false);
    lifeListeners_.Add(EventCode::OnTankFire, this, &TankController::OnTankFire);
    lifeListeners_.Add(EventCode::OnTankChangeFireMode, this, &TankController::OnTankChangeFireMode);
    PlayerVehicle::OnStart();
}

void TankController::OnFrame() {
    if (!IsPlayerDrivingThisVehicle()) return;
    CheckRayHitEnemyMark::CheckIsRayCheckHitEnemyFlag(camera_);
    if (isHoldMachineGunFireBtn) TryFireMachineGun();
}

void TankController::OnLateFrame() {
    if (!IsPlayerDrivingThisVehicle()) return;
    const Vec3 view = camera_->GetNode().Euler();
    // At 60 frames a second and a RotSmooth of 30 the turret covers half of the remaining angle in
    // a frame. The clamp keeps it from overshooting when a frame is longer than 1/30 s.
    const float share = Clamp01(RotSmooth * Time().Delta());
    curHorAngle = LerpAngle(curHorAngle, view.y, share);
    curVerAngle = Lerp(curVerAngle, WithinGunPitch(view.x), share);

    // Only the yaw is kept, so that the turret stays on its ring when the hull tilts.
    TurretHorRot->SetEuler({0, curHorAngle, 0});
    TurretHorRot->SetLocalEuler({0, TurretHorRot->LocalEuler().y, 0});
    TurretVertRot->SetLocalEuler({curVerAngle, 0, 0});
    // This gun takes the camera's pitch directly, without the cannon's limits or smoothing.
    MachineGunTurretVertRot->SetLocalEuler({view.x, 0, 0});
}

void TankController::OnDisable() {
    isHoldMachineGunFireBtn = false;
    PlayerVehicle::OnDisable();
}

void TankController::ResetTankMoveKey() {
    using Keys = Maruvel::Dravik::Key_Bindings_CS;
    Keys::IsForwardButtonPressing = Keys::IsBackwardButtonPressing = false;
    Keys::IsLeftButtonPressing = Keys::IsRightButtonPressing = false;
    Keys::IsStopButtonPressing = Keys::IsFireButtonPressing = false;
}

void TankController::OnDriverEntered() {
    // The last battle may have ended with a button held.
    ResetTankMoveKey();
    TankAudioSource->SetEnabled(true);
    TankAudioSource->Play();
    // Starting from where the turret stands keeps it from jumping in the first frame of the drive.
    curHorAngle = TurretHorRot->Euler().y;
    curVerAngle = WithinGunPitch(TurretVertRot->LocalEuler().x);
}

void TankController::OnDriverLeft() {
    TankAudioSource->SetEnabled(false);
    isHoldMachineGunFireBtn = false;
    ResetTankMoveKey();
}

void TankController::OnWrecked() { DeadHideGoTrans->SetActive(false); }

float TankController::WithinGunPitch(float degrees) const {
    // DeltaAngle makes the angle signed before the clamp: 350 degrees becomes -10, which lies
    // within -20 to 5, while a plain clamp would turn it into 5.
    return std::clamp(DeltaAngle(0, degrees), MinVerAngle, MaxVerAngle);
}

}  // namespace Dunvark
