#pragma once

#include <string_view>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Scheduling/Tween.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Pools/GoPoolType.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/GamePlay/Vehicle/VehicleAmmo.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class Camera;
class ParticleSystem;
class SoundClip;
class SoundListener;
class ViecleTpsCamFollow;
struct Material;

/// What the player's tank and helicopter share: getting in and out, aiming, shells, damage, repair and the wreck.
/// It sits on a child of the vehicle's root. A subclass that overrides a callback calls this class's too.
class PlayerVehicle : public CharacterBase, public IDriveVehicle {
public:
    /// What tells one kind of vehicle from the other. The events are EventCode's.
    struct Kind {
        VehicleType type;
        int maxHp;
        float normalFov;  ///< degrees
        std::string_view hpEvent;
        std::string_view aimEvent;
        std::string_view destroyEvent;
    };

    // Set in the template.
    Ref<ViecleTpsCamFollow> viecleTpsCamFollow;
    Ref<Node> CurExitPosTrans;
    Ref<Shape> CurBodyRootCollider;
    Ref<Node> CurBodyMidTrans;
    Ref<ParticleSystem> LowHpFireAndSmokeVfx;
    LayerMask VehicleExplosiveCanHitLayer;
    AssetRef<Material> wreckMaterial;  ///< given to the whole vehicle when it dies
    float lowHpStateLimit = 30;        ///< per cent of the hit points at which it smokes
    float aimFov = 30;                 ///< degrees

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnEnterVehicle() final;
    void OnExitVehicle() final;
    void BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType) final;
    void OnHpRestore(int restorValue) final;
    void OnDead() final;

    /// Whether anything was missing.
    virtual bool RefillAllAmmo() = 0;

    bool IsAim() const { return isAim; }
    bool IsPlayerDrivingThisVehicle() const;

protected:
    struct Shell {
        GoPoolType pool;
        int damage;
        float explosionRadius;      ///< m
        float speed;                ///< m/s
        LayerMask passesThrough{};  ///< besides the player's own layer
    };

    explicit PlayerVehicle(const Kind& kind) : kind_(kind) {}

    /// Before the HUD hears of it: start the engine and seed what follows the camera.
    virtual void OnDriverEntered() = 0;
    /// Before the HUD hears of it: stop the engine and let go of every button.
    virtual void OnDriverLeft() = 0;
    /// Before the blast, and before the driver is thrown out.
    virtual void OnWrecked() = 0;
    /// Called at the start and when the HUD opens.
    virtual void SendAmmoInfo() = 0;
    /// What a blast or a hard landing takes from the hit points. The destroy request is never scaled, so that it
    /// destroys on every difficulty.
    virtual int ScaleDamage(int damage) const { return damage; }
    /// The node along whose z axis the camera looks on entering.
    virtual Ref<Node> ForwardSource() const;

    /// Fires from `muzzle` at what is in the middle of `sight`'s view. The shell passes through this vehicle.
    void FireShell(const Shell& shell, const Node& muzzle, const Camera& sight);
    /// Unless the vehicle is dead or there is nothing to load. `reloadTimer` is one of GameHelper's.
    void Reload(VehicleAmmo& ammo, float& reloadTimer, float seconds);
    static void ShowNoAmmoHint();
    /// The whole vehicle: the parent of this component's node.
    Node& VehicleRoot() const;

    // The subclass declares these under its own names: `fields("TankCam", camera_)`.
    Ref<Camera> camera_;
    Ref<SoundListener> ears_;
    AssetRef<SoundClip> wreckSound_;

    /// Emptied when disabled; add to it in OnEnable.
    EventListeners listeners_;
    /// Kept from the start until the vehicle is destroyed; add to it in OnStart.
    EventListeners lifeListeners_;

private:
    void OnClickInOrOut(bool enter);
    void PutDriverOutside();
    void OnHudOpened();
    void ToggleAim();
    void StopAiming();
    void OnVehicleFixing(Ref<Node> vehicle);
    void OnDestroyRequest();
    void TakeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType, bool scaled);
    void RefreshSmoke();
    void BlowUp();

    Kind kind_;
    bool isAim = false;
    Tween tweenAim;
    float fixTimer = 0;  ///< game time of the last repair step
    int killSourceAIUID = NoUID;
};

}  // namespace Dunvark
