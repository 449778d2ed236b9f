#pragma once

#include "Engine/Physics/Contact.h"
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"

namespace Dunvark {

class HeliRotorController;
class RigidBody;
class SoundSource;

/// The player's attack helicopter. The HUD's force slider sets the lift, which fades to nothing at `EffectiveHeight`
/// above the ground; the stick pushes it along and, with the orbit camera, turns the camera, whose yaw the body
/// follows. Its twin cannon fires pairs of shells. It sits on the node of its rigid body.
class HelicopterPlaneController final : public PlayerVehicle, public IContactListener {
public:
    static constexpr float MaxEngineForce = 30;  ///< the slider's range ends here; m/s^2 of lift on the ground

    // Set in the template.
    Ref<SoundSource> HelicopterSound;
    Ref<SoundSource> HelicopterAudioSource;
    Ref<RigidBody> HelicopterModel;
    Ref<HeliRotorController> MainRotorController;
    Ref<HeliRotorController> SubRotorController;
    Ref<HeliRotorController> SubRotorController2;
    Ref<Node> CamFollowMoveTrans;  ///< the follow rig, used without an orbit camera
    Ref<Node> CamFollowTarget;
    Ref<ParticleSystem> FireMuzzleVfxLeft;
    Ref<ParticleSystem> FireMuzzleVfxRight;
    Ref<Node> MuzzleTransLeft;
    Ref<Node> MuzzleTransRight;
    AssetRef<SoundClip> FireSound;
    AssetRef<SoundClip> HelicopterDeadSound;
    AssetRef<SoundClip> DropDamageSound;
    Ref<ParticleSystem> DropDamageDustVfx;

    // Flight. Forces are per unit of mass, angles degrees, rates 1/s.
    LayerMask GroundMaskLayer = LayerMask::Of(0);
    float FallDamageMinImpactSpeed = 5;  ///< m/s
    float FallDamagePerSpeed = 10;       ///< per m/s above the least
    int FallDamageMax = 100;
    float TurnForce = 9;
    float ForwardForce = 10;
    float BackwardForceScale = 1.55f;
    float HelicopterStickYawDegreesPerSecond = 105;
    float MinGroundClearanceForHelicopterAirRotation = 0.85f;  ///< m
    float HelicopterAirRotationGroundHysteresis = 0.45f;       ///< m
    float MinEngineForceForGroundTpsBodyFollow = 0.01f;
    float ForwardTiltForce = 24;
    float TurnTiltForce = 30;
    float EffectiveHeight = 40;  ///< m
    float turnTiltForcePercent = 1.5f;
    float PositionFolowForce = 5;
    float RotationFolowForce = 3;
    float HelicopterYawAlignSpeed = 14;
    float EngineMinPitch = 0.06f;
    float EngineMaxPitch = 1.2f;
    float EngineMaxVolume = 0.75f;
    float EnginePitchSmoothSpeed = 8;  ///< per second of real time
    float EngineVolumeFadeSpeed = 5;   ///< per second of real time
    bool IsOnGround = true;

    // The cannon; a shot is a pair of shells, and the total includes the magazine.
    int maxCannonMag = 8;
    int maxCannonTotalAmmo = 64;
    float fireInterval = 0.5f;  ///< s

    // The wreck's fall.
    float deadFallDownImpulse = 8;
    float deadFallSpinTorque = 22;
    float deadFallAngularVelocityBurst = 3;          ///< rad/s
    float deadFallContinuousYawDegreesPerSec = 144;  ///< held while it falls
    float deadFallAngularDragWhileSpinning = 0;

    HelicopterPlaneController();

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactLeave(const Contact& contact) override;

    float EngineForce() const { return engineForce; }
    /// The only way the force changes: it also sets the rotors and the engine note.
    void SetEngineForce(float force);
    float DistanceToGround() const { return distanceToGround; }
    Vec3 PointToGround() const { return pointToGround; }
    int curCannonMag() const { return cannon_.Mag(); }
    int curCannonTotalAmmo() const { return cannon_.Mag() + cannon_.Reserve(); }
    bool UsesVehicleTpsCamera() const;
    /// After the root was moved from outside: the body starts again at rest, in the air.
    void SyncRigidbodyAfterRootTeleport();
    bool RefillAllAmmo() override;

private:
    void OnDriverEntered() override;
    void OnDriverLeft() override;
    void OnWrecked() override;
    void SendAmmoInfo() override;
    int ScaleDamage(int damage) const override;
    Ref<Node> ForwardSource() const override;

    // Flight, in the order of a physics step.
    void ReadStick();
    void Lift();
    void UpdateAirTurningGate();
    void StickYawToCamera();
    void Thrust();
    void TiltModel();
    void FollowRig();
    bool TurningAllowed() const;
    void AlignBody();
    void SeedAlignment();
    void RefreshAlignTarget();
    void ApplyAlignment();
    void TakeLandingDamage(const Contact& contact);

    // The engine note.
    void UpdateEngineSound(float seconds, bool atOnce);
    float ClampedMinPitch() const;

    // The cannon.
    void OnForceSlider(float force);
    void OnHudOpenedForFlight();
    void OnFireStateChange(bool isFire);
    void TryFire();
    void FirePair();
    void OnCannonReload();
    void HoldDeadSpin();
    void StartDeadFall();

    float engineForce = 0;
    float distanceToGround = 0;  ///< m; kept when the ray finds nothing
    Vec3 pointToGround{0};
    Vec2 hMove{0};  ///< the stick: x sideways, y forward
    Vec2 hTilt{0};  ///< x roll, y pitch
    float hTurn = 0;
    int heliGroundCollisionContactCount = 0;
    bool helicopterTpsAirRotationClearanceOk = false;
    Quat helicopterBodyAlignTargetWorld = NoRotation;
    Quat helicopterBodyAlignDisplayWorld = NoRotation;
    bool helicopterBodyAlignTargetValid = false;
    bool helicopterBodyAlignDisplayInitialized = false;
    bool wasHelicopterTpsBodyFollowBlocked = false;
    float enginePitchTarget = 0.06f;
    float engineVolumeTarget = 0;

    VehicleAmmo cannon_{0, 0};
    double fireTimer = 0;  ///< game time of the last shot
    bool isHoldFireBtn = false;
    bool noAmmoHintShownInCurrentFireHold = false;
    bool deadFallSustainYawActive = false;
    float deadFallStoredYawSign = 0;
};

}  // namespace Dunvark
