/*
 * Fires, reloads and refills the tank's cannon and machine gun. OnTankFire sorts the fire button's
 * actions: a cannon shot goes off at once, while a press of the machine gun just sets a flag that
 * TankController::OnFrame turns into calls of TryFireMachineGun. Both guns spend a round, report
 * the counts through SendAmmoInfo and reload by themselves when the magazine runs empty. The
 * reload timers in GameHelper keep a gun silent until its reload is done.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/BulletHit.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Vehicle/TankController.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark {

namespace {

// The arguments of OnTankFire and OnTankChangeFireMode.
enum FireAction { ReleaseGun, PressGun, CannonShot };
// Events carry these as plain numbers, so the order matters: the cannon is 0, the machine gun 1.
enum SelectedGun { CannonMode, MachineGunMode };

constexpr float ShellBlastRadius = 9;                                          // m
constexpr float ShellSpeed = 175;                                              // m/s
constexpr float DefaultShotInterval = 0.1f;                                    // s
constexpr float CannonReloadTime = GameHelper::VehicleBasicReloadCannonTime;   // s
constexpr float MachineGunReloadTime = GameHelper::VehicleBasicReloadGunTime;  // s

float ShotInterval(const WeaponPropertySObj& gun) {
    // 600 shots a minute give 0.1 s between shots. A rate of zero or less takes the default, which
    // also avoids dividing by zero.
    return gun.bulletShotPerMin > 0 ? 60.0f / static_cast<float>(gun.bulletShotPerMin) : DefaultShotInterval;
}

}  // namespace

bool TankController::RefillAllAmmo() {
    // Both guns are refilled before the results are joined; calls placed directly around the ||
    // would skip the second gun whenever the first lacked rounds.
    const bool lackedShells = cannon_.Refill();
    const bool lackedBullets = machineGun_.Refill();
    SendAmmoInfo();
    return lackedShells || lackedBullets;
}

void TankController::SendAmmoInfo() {
    Dispatcher::TriggerEvent(EventCode::OnTankCannonBulletInfoChange, cannon_.Mag(), cannon_.Reserve());
    Dispatcher::TriggerEvent(EventCode::OnTankGunBulletInfoChange, machineGun_.Mag(), machineGun_.Reserve());
}

void TankController::OnTankFire(int action) {
    if (!IsPlayerDrivingThisVehicle()) return;
    if (action == CannonShot) FireCannon();
    if (action == PressGun) PressMachineGun();
    if (action == ReleaseGun) isHoldMachineGunFireBtn = false;
}

void TankController::OnTankChangeFireMode(int mode) {
    fireMode = mode;
    // Back in machine-gun mode, the button has to be pressed again before the gun fires.
    if (mode != MachineGunMode) isHoldMachineGunFireBtn = false;
}

void TankController::OnTankHandReload(bool cannon) { cannon ? ReloadCannon() : ReloadMachineGun(); }

void TankController::FireCannon() {
    const bool refused = IsDead() || GameHelper::PlayerTankCannonReloadTimer > 0 || fireMode != CannonMode;
    if (refused || cannon_.IsSpent()) {
        // The click also holds the fire flag of the hull's own gun; without a shell it must not recoil.
        Maruvel::Dravik::Key_Bindings_CS::IsFireButtonPressing = false;
        // The hint is for an empty cannon; a shot refused for another reason passes without a
        // word.
        if (!refused) ShowNoAmmoHint();
        return;
    }
    CannonFireMuzzleVfx->Play();
    Sfx3DPoolMgr::Instance().PlaySfx3D(TankCannonFireSound, CannonMuzzleTrans->Position());
    FireShell({GoPoolType::PlayerRPGBullet, GameHelper::TankBasicDamage, ShellBlastRadius, ShellSpeed},
              *CannonMuzzleTrans, *TankFireCam);
    cannon_.UseRound();
    SendAmmoInfo();
    // The round must be used first, as Reload does nothing while the magazine is full. After the
    // last shell the total is 0, so CanReload() is false and no reload starts.
    if (cannon_.Mag() == 0) ReloadCannon();
}

void TankController::PressMachineGun() {
    // Repeated press events while the button is held show no further hint. The flag is set even
    // when the gun is empty, because TryFireMachineGun checks the rounds itself.
    if (!isHoldMachineGunFireBtn && machineGun_.IsSpent()) ShowNoAmmoHint();
    isHoldMachineGunFireBtn = true;
}

void TankController::TryFireMachineGun() {
    if (IsDead() || fireMode != MachineGunMode) return;
    if (machineGun_.Mag() == 0 || GameHelper::PlayerTankMachineGunReloadTimer > 0) return;
    if (Time().Now() - machieFireTimer <= ShotInterval(*TankMachineGunWeaponData)) return;

    GunFireMuzzleVfx->Play();
    Sfx3DPoolMgr::Instance().PlaySfx3D(MachineGunMuzzleTrans->Position(), TankMachineGunWeaponData,
                                       Sfx3DPoolMgr::PlayerPriority);
    // The bullet's callback keeps its own reference to the weapon data and does not use the tank.
    const auto onHit = [data = TankMachineGunWeaponData](const Hit& hit) { BulletHit::OfPlayer(hit, *data); };
    NormalBulletPoolMgr::Instance().SpawnOneBullet(MachineGunMuzzleTrans, false, TankMachineGunWeaponData, onHit,
                                                   TankFireCam, &VehicleRoot());
    machineGun_.UseRound();
    SendAmmoInfo();
    machieFireTimer = Time().Now();
    if (machineGun_.Mag() == 0) ReloadMachineGun();
}

void TankController::ReloadCannon() { Reload(cannon_, GameHelper::PlayerTankCannonReloadTimer, CannonReloadTime); }

void TankController::ReloadMachineGun() {
    Reload(machineGun_, GameHelper::PlayerTankMachineGunReloadTimer, MachineGunReloadTime);
}

}  // namespace Dunvark
