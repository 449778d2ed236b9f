/*
 * The helicopter's gun and its fall as a wreck. The fire button only sets a flag; TryFire acts on
 * it, fires a pair of shells, counts the round and starts a reload once the magazine is empty.
 * OnWrecked silences the engine and starts the fall, after which HoldDeadSpin keeps the wreck
 * turning with the sign that StartDeadFall drew.
 */
#include "Engine/Assets/Layers.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Vehicle/HelicopterPlaneController.h"

namespace Dunvark {
namespace {

constexpr float ShellBlastRadius = 7;  // m
constexpr float ShellSpeed = 100;      // m/s

}  // namespace

bool HelicopterPlaneController::RefillAllAmmo() {
    // A reload that runs is left to end; it loads the magazine again then.
    const bool lacked = cannon_.Refill();
    SendAmmoInfo();
    return lacked;
}

void HelicopterPlaneController::SendAmmoInfo() {
    Dispatcher::TriggerEvent(EventCode::OnHeliAirBulletInfoChange, cannon_.Mag(), cannon_.Reserve());
}

void HelicopterPlaneController::OnFireStateChange(bool isFire) {
    // The event reaches every enabled helicopter, so the ones that the player does not drive
    // ignore it.
    if (!IsPlayerDrivingThisVehicle()) return;
    isHoldFireBtn = isFire;
    if (!isFire) {
        // Letting go arms the hint again, so it shows at most once per hold.
        noAmmoHintShownInCurrentFireHold = false;
        return;
    }
    if (cannon_.IsSpent() && !noAmmoHintShownInCurrentFireHold) {
        noAmmoHintShownInCurrentFireHold = true;
        ShowNoAmmoHint();
    }
}

void HelicopterPlaneController::TryFire() {
    if (IsDead() || !isHoldFireBtn || GameHelper::PlayerHeliAirReloadTimer > 0) return;
    // The interval runs from the last pair: with a fireInterval of 0.5, a pair fired at 10.0 s
    // bars the next until 10.5 s.
    if (cannon_.Mag() == 0 || cannon_.IsSpent() || Time().Now() - fireTimer < fireInterval) return;
    FirePair();
    // One round pays for both shells.
    cannon_.UseRound();
    SendAmmoInfo();
    fireTimer = Time().Now();
    // Reloads without waiting for the next press, unless no ammunition is left.
    if (cannon_.Mag() == 0 && !cannon_.IsSpent()) OnCannonReload();
}

void HelicopterPlaneController::FirePair() {
    for (const Ref<ParticleSystem>& flash : {FireMuzzleVfxLeft, FireMuzzleVfxRight}) {
        if (flash) flash->Play();
    }
    // One sound, at the left muzzle, serves the pair. The flashes are optional, but both muzzles
    // and the camera must be set.
    Sfx3DPoolMgr::Instance().PlaySfx3D(FireSound, MuzzleTransLeft->Position());
    const Shell shell{GoPoolType::PlayerHeliCannonBullet, GameHelper::HelicopterBasicDamage, ShellBlastRadius,
                      ShellSpeed, LayerMask::Of(LayerByName("ExtraCollider"))};
    FireShell(shell, *MuzzleTransLeft, *camera_);
    FireShell(shell, *MuzzleTransRight, *camera_);
}

// Reached from TryFire and from the OnHeliAirCannonReload event. The timer passed on is the one
// that holds TryFire back while it is above 0.
void HelicopterPlaneController::OnCannonReload() {
    Reload(cannon_, GameHelper::PlayerHeliAirReloadTimer, GameHelper::PlayerHeliAirBaseReloadTime);
}

void HelicopterPlaneController::OnWrecked() {
    SetEngineForce(0);
    engineVolumeTarget = 0;
    // Sets pitch and volume without a fade. It may start the loop again, so the source is stopped
    // and disabled only afterwards.
    UpdateEngineSound(0, true);
    if (HelicopterAudioSource) {
        HelicopterAudioSource->Stop();
        HelicopterAudioSource->SetEnabled(false);
    }
    if (ears_) ears_->SetEnabled(false);
    if (HelicopterModel) StartDeadFall();
}

void HelicopterPlaneController::StartDeadFall() {
    RigidBody& body = *HelicopterModel;
    // Comes first, since a kinematic body does not respond to the impulses below.
    body.SetKinematic(false);
    body.SetGravity(true);
    body.SetFrozen({});
    // Clears the motion of the flight, so that the fall is shaped by the impulses alone.
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    body.AddForce(-Axis::Up * deadFallDownImpulse, Push::Impulse);
    // An even chance for either direction; torque, burst and held spin all share the sign.
    deadFallStoredYawSign = Rng().Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
    body.AddTorque(Axis::Up * (deadFallStoredYawSign * deadFallSpinTorque), Push::Impulse);
    if (deadFallAngularVelocityBurst > 0) {
        body.SetAngularVelocity(body.AngularVelocity() +
                                Axis::Up * (deadFallStoredYawSign * deadFallAngularVelocityBurst));
    }
    deadFallSustainYawActive = true;
    body.SetAngularDrag(deadFallAngularDragWhileSpinning);
}

// Sets only the yaw and leaves pitch and roll to the physics. With a sign of -1 and 180 degrees a
// second, y becomes about -3.14 rad/s. A positive setting thus replaces the yaw that torque and
// burst gave; zero leaves it to fade by drag.
void HelicopterPlaneController::HoldDeadSpin() {
    if (!deadFallSustainYawActive || !HelicopterModel || HelicopterModel->IsKinematic()) return;
    if (deadFallContinuousYawDegreesPerSec <= 0) return;
    Vec3 spin = HelicopterModel->AngularVelocity();
    spin.y = deadFallStoredYawSign * deadFallContinuousYawDegreesPerSec * Deg2Rad;
    HelicopterModel->SetAngularVelocity(spin);
}

}  // namespace Dunvark
