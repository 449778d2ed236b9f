#pragma once

#include "Game/GamePlay/Vehicle/PlayerVehicle.h"

namespace Dunvark {

class SoundSource;
struct WeaponPropertySObj;

/// The player's tank: its turret, which follows the orbit camera, and its two guns. The chassis drives itself, from
/// the flags of Key_Bindings_CS.
class TankController final : public PlayerVehicle {
public:
    Ref<Camera> TankFireCam;           ///< the guns aim at the middle of its view
    Ref<SoundSource> TankAudioSource;  ///< the engine
    AssetRef<SoundClip> TankCannonFireSound;
    AssetRef<WeaponPropertySObj> TankMachineGunWeaponData;
    Ref<Node> TurretHorRot;
    Ref<Node> TurretVertRot;
    Ref<Node> MachineGunTurretVertRot;
    Ref<Node> CannonMuzzleTrans;
    Ref<Node> MachineGunMuzzleTrans;
    Ref<Node> DeadHideGoTrans;  ///< what the wreck lacks
    Ref<ParticleSystem> CannonFireMuzzleVfx;
    Ref<ParticleSystem> GunFireMuzzleVfx;
    float MinVerAngle = -20;  ///< degrees; negative is up
    float MaxVerAngle = 5;
    float RotSmooth = 30;  ///< 1/s
    // A total includes the magazine.
    int maxCannonMag = 1;
    int maxCannonTotalAmmo = 35;
    int maxMachineGunMag = 50;
    int maxMachineGunTotalAmmo = 800;

    TankController();

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    bool RefillAllAmmo() override;
    /// Lets go of the drive, brake and fire buttons, whose releases go unheard on foot.
    static void ResetTankMoveKey();

private:
    void OnDriverEntered() override;
    void OnDriverLeft() override;
    void OnWrecked() override;
    void SendAmmoInfo() override;

    float WithinGunPitch(float degrees) const;
    void OnTankFire(int action);
    void OnTankChangeFireMode(int mode);
    void OnTankHandReload(bool cannon);
    void FireCannon();
    void PressMachineGun();
    void TryFireMachineGun();
    void ReloadCannon();
    void ReloadMachineGun();

    VehicleAmmo cannon_{0, 0};
    VehicleAmmo machineGun_{0, 0};
    float curHorAngle = 0;  ///< the turret's yaw in the world
    float curVerAngle = 0;
    double machieFireTimer = 0;  ///< game time of the last machine-gun shot
    bool isHoldMachineGunFireBtn = false;
    int fireMode = 0;  ///< 0 cannon, 1 machine gun
};

}  // namespace Dunvark
