/*
 * Ties the helicopter's engine force to its rotors, its sound and the HUD, and handles its start,
 * its driver's coming and going, and teleports. The force arrives from the slider and goes through
 * SetEngineForce, which sets rotor speeds and a target pitch. Drivers set the target volume.
 * OnFrame moves the actual sound towards both targets, while UpdateEngineSound with atOnce jumps
 * to them. The gun's handlers are registered here but defined in HelicopterPlaneCannon.cpp.
 */
#include "Game/GamePlay/Vehicle/HelicopterPlaneController.h"

#include <cmath>
#include <limits>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/HeliRotorController.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"

namespace Dunvark {
namespace {

// Rotor degrees a second for each unit of engine force.
constexpr float MainRotorDegreesPerForce = 80;
constexpr float TailRotorDegreesPerForce = 100;
constexpr float ForceForHighestNote = 40;  // beyond the slider, so that full force stays below the top pitch
// Keeps the pitch above zero and gives ClampedMinPitch a valid lower bound whatever the fields
// hold.
constexpr float LeastPitch = 0.01f;
// Keeps the sound moving, if barely, in a frame that reports no time.
constexpr float LeastSoundStep = 1e-4f;  // s

// The tolerance is a millionth of the larger value: between 20 and a value close to it, about
// 0.00002. Near zero that would vanish, so a tiny fixed floor takes over; 0 against 0 is no
// difference, 0 against 5 is one.
bool DiffersBeyondRounding(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) > tolerance;
}

// A model may lack any of its rotors.
void SetRotor(const Ref<HeliRotorController>& rotor, float degreesPerSecond) {
    if (rotor) rotor->RotarSpeed = degreesPerSecond;
}

}  // namespace

REGISTER_COMPONENT(HelicopterPlaneController);

HelicopterPlaneController::HelicopterPlaneController()
    : PlayerVehicle({.type = VehicleType::Helicopter,
                     .maxHp = GameHelper::HelicopterBasicMaxHP,
                     .normalFov = 60,
                     .hpEvent = EventCode::OnHeliAirHpInfoChange,
                     .aimEvent = EventCode::OnHeliAirAimStateChange,
                     .destroyEvent = EventCode::OnPlayerDestroyHeli}) {}

void HelicopterPlaneController::DeclareFields(Fields& fields) {
    PlayerVehicle::DeclareFields(fields);
    // These two are declared under names that differ from the members'.
    fields("Cam", camera_);
    fields("HelicopterAudioListener", ears_);
    FIELD(HelicopterSound);
    FIELD(HelicopterAudioSource);
    FIELD(HelicopterModel);
    FIELD(MainRotorController);
    FIELD(SubRotorController);
    FIELD(SubRotorController2);
    FIELD(CamFollowMoveTrans);
    FIELD(CamFollowTarget);
    FIELD(FireMuzzleVfxLeft);
    FIELD(FireMuzzleVfxRight);
    FIELD(MuzzleTransLeft);
    FIELD(MuzzleTransRight);
    FIELD(FireSound);
    FIELD(HelicopterDeadSound);
    FIELD(DropDamageSound);
    FIELD(DropDamageDustVfx);
    FIELD(GroundMaskLayer);
    FIELD(FallDamageMinImpactSpeed);
    FIELD(FallDamagePerSpeed);
    FIELD(FallDamageMax);
    FIELD(TurnForce);
    FIELD(ForwardForce);
    FIELD(BackwardForceScale);
    FIELD(HelicopterStickYawDegreesPerSecond);
    FIELD(MinGroundClearanceForHelicopterAirRotation);
    FIELD(HelicopterAirRotationGroundHysteresis);
    FIELD(MinEngineForceForGroundTpsBodyFollow);
    FIELD(ForwardTiltForce);
    FIELD(TurnTiltForce);
    FIELD(EffectiveHeight);
    FIELD(turnTiltForcePercent);
    FIELD(PositionFolowForce);
    FIELD(RotationFolowForce);
    FIELD(HelicopterYawAlignSpeed);
    FIELD(EngineMinPitch);
    FIELD(EngineMaxPitch);
    FIELD(EngineMaxVolume);
    FIELD(EnginePitchSmoothSpeed);
    FIELD(EngineVolumeFadeSpeed);
    FIELD(IsOnGround);
    FIELD(maxCannonMag);
    FIELD(maxCannonTotalAmmo);
    FIELD(fireInterval);
    FIELD(deadFallDownImpulse);
    FIELD(deadFallSpinTorque);
    FIELD(deadFallAngularVelocityBurst);
    FIELD(deadFallContinuousYawDegreesPerSec);
    FIELD(deadFallAngularDragWhileSpinning);
}

void HelicopterPlaneController::OnEnable() {
    PlayerVehicle::OnEnable();
    listeners_.Add(EventCode::OnHeliAirForceValueChanged, this, &HelicopterPlaneController::OnForceSlider);
    listeners_.Add(EventCode::OnInputCtlUIOpened, this, &HelicopterPlaneController::OnHudOpenedForFlight);
    listeners_.Add(EventCode::OnHeliAirFireStateChange, this, &HelicopterPlaneController::OnFireStateChange);
    listeners_.Add(EventCode::OnHeliAirCannonReload, this, &HelicopterPlaneController::OnCannonReload);
}

void HelicopterPlaneController::OnStart() {
    wreckSound_ = HelicopterDeadSound;
    // Starts with the magazine and the total that the fields give, so they must be declared and
    // loaded by now.
    cannon_ = {maxCannonMag, maxCannonTotalAmmo};
    GameHelper::PlayerHeliAirReloadTimer = 0;
    if (HelicopterAudioSource) {
        HelicopterAudioSource->SetEnabled(true);
        HelicopterAudioSource->loop = true;
    }
    // Silent until a driver enters. The call below applies this at once and also sets the loop
    // running, so that later only its volume has to rise.
    engineVolumeTarget = 0;
    enginePitchTarget = ClampedMinPitch();
    UpdateEngineSound(0, true);
    // The count starts in step with the flag, for a helicopter that is placed on the ground.
    heliGroundCollisionContactCount = IsOnGround ? 1 : 0;
    if (HelicopterModel && !HelicopterModel->IsKinematic()) {
        // Continuous detection keeps a fast body from passing through thin shapes between two
        // steps; interpolation smooths its motion between them.
        HelicopterModel->SetContinuous(true);
        HelicopterModel->SetInterpolated(true);
    }
    PlayerVehicle::OnStart();
}

// A follow camera without a target does not count.
bool HelicopterPlaneController::UsesVehicleTpsCamera() const {
    return viecleTpsCamFollow && viecleTpsCamFollow->followTarget;
}

Ref<Node> HelicopterPlaneController::ForwardSource() const {
    return HelicopterModel ? Ref(&HelicopterModel->GetNode()) : PlayerVehicle::ForwardSource();
}

int HelicopterPlaneController::ScaleDamage(int damage) const {
    return GameHelper::GetDamageByDifficulty(damage, false);
}

// A force of 20 turns the main rotor at 1600 degrees a second and the tail rotors at 2000. It is
// also 20 / 40 = 0.5 of the way up the pitch range: 1.0 for a range of 0.5 to 1.5. The force
// itself is not limited here; OnForceSlider does that for the slider's values.
void HelicopterPlaneController::SetEngineForce(float force) {
    const float old = engineForce;
    engineForce = force;
    SetRotor(MainRotorController, force * MainRotorDegreesPerForce);
    SetRotor(SubRotorController, force * TailRotorDegreesPerForce);
    SetRotor(SubRotorController2, force * TailRotorDegreesPerForce);
    const float maxPitch = std::max(EngineMaxPitch, LeastPitch);
    const float minPitch = ClampedMinPitch();
    enginePitchTarget = minPitch + Clamp01(force / ForceForHighestNote) * (std::max(maxPitch, minPitch) - minPitch);
    // Setting the same force again sends nothing, so a display that echoes the value back does not
    // set off another event.
    if (DiffersBeyondRounding(old, force) && IsPlayerDrivingThisVehicle()) {
        Dispatcher::TriggerEvent(EventCode::OnHeliAirEngineForceDisplaySync, engineForce);
    }
}

float HelicopterPlaneController::ClampedMinPitch() const {
    const float maxPitch = std::max(EngineMaxPitch, LeastPitch);
    return std::clamp(EngineMinPitch, LeastPitch, maxPitch);
}

void HelicopterPlaneController::OnForceSlider(float force) { SetEngineForce(std::clamp(force, 0.0f, MaxEngineForce)); }

void HelicopterPlaneController::OnHudOpenedForFlight() {
    Dispatcher::TriggerEvent(EventCode::OnHeliAirMaxHeightChange, EffectiveHeight);
    if (IsPlayerDrivingThisVehicle()) Dispatcher::TriggerEvent(EventCode::OnHeliAirEngineForceDisplaySync, engineForce);
}

void HelicopterPlaneController::OnFrame() {
    // Unscaled time lets the engine fade at its usual pace while the game is slowed or paused.
    UpdateEngineSound(std::max(Time().UnscaledDelta(), LeastSoundStep), false);
}

// Moves both sources at a fixed pace: a fade speed of 2 over 0.02 s changes the volume by at most
// 0.04. The speeds have a floor, so a setting of 0 still reaches its target in the end. With
// atOnce the seconds are not used.
void HelicopterPlaneController::UpdateEngineSound(float seconds, bool atOnce) {
    const float volume = std::clamp(engineVolumeTarget, 0.0f, Clamp01(EngineMaxVolume));
    for (const Ref<SoundSource>& source : {HelicopterSound, HelicopterAudioSource}) {
        if (!source) continue;
        if (atOnce) {
            source->pitch = enginePitchTarget;
            source->volume = volume;
            continue;
        }
        source->pitch =
            MoveTowards(source->pitch, enginePitchTarget, seconds * std::max(EnginePitchSmoothSpeed, 0.01f));
        source->volume = MoveTowards(source->volume, volume, seconds * std::max(EngineVolumeFadeSpeed, 0.01f));
    }
    // Only this source is started here, and only while enabled, so a wreck's stays quiet.
    if (atOnce && HelicopterAudioSource && HelicopterAudioSource->IsEnabled() && !HelicopterAudioSource->IsPlaying()) {
        HelicopterAudioSource->Play();
    }
}

void HelicopterPlaneController::OnDriverEntered() {
    SeedAlignment();
    if (HelicopterAudioSource) {
        HelicopterAudioSource->SetEnabled(true);
        if (!HelicopterAudioSource->IsPlaying()) HelicopterAudioSource->Play();
    }
    // Only the target changes; OnFrame fades the sound in.
    engineVolumeTarget = Clamp01(EngineMaxVolume);
    // The HUD opened before this helicopter was made, so it has not heard of the height yet.
    Dispatcher::TriggerEvent(EventCode::OnHeliAirMaxHeightChange, EffectiveHeight);
}

void HelicopterPlaneController::OnDriverLeft() {
    SetEngineForce(0);
    // Input left over from this driver would otherwise steer the helicopter for the next one.
    hMove = hTilt = Vec2(0);
    hTurn = 0;
    // Cleared here because OnFireStateChange ignores the button's release once the player no
    // longer drives.
    isHoldFireBtn = false;
    noAmmoHintShownInCurrentFireHold = false;
    // A wreck keeps the fall it was given.
    if (!IsDead() && HelicopterModel && !HelicopterModel->IsKinematic()) {
        HelicopterModel->SetVelocity(Vec3(0));
        HelicopterModel->SetAngularVelocity(Vec3(0));
    }
    // The loop goes on playing while OnFrame fades it out.
    engineVolumeTarget = 0;
    // The next ride begins its body alignment afresh.
    helicopterBodyAlignDisplayInitialized = false;
    wasHelicopterTpsBodyFollowBlocked = false;
    helicopterTpsAirRotationClearanceOk = false;
}

// To be called after the node has been moved. It takes the node's new pose over into the body and
// drops the old motion, so that the physics does not carry on from the former place.
void HelicopterPlaneController::SyncRigidbodyAfterRootTeleport() {
    if (!HelicopterModel) return;
    RigidBody& body = *HelicopterModel;
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    const Node& node = body.GetNode();
    body.Teleport(node.Position(), node.Rotation());
    // Target and displayed rotation both take the new heading, or the alignment would turn the
    // body back towards the old one.
    helicopterBodyAlignTargetWorld = helicopterBodyAlignDisplayWorld = node.Rotation();
    helicopterBodyAlignTargetValid = helicopterBodyAlignDisplayInitialized = true;
    // The contacts belonged to the old place. Count and flag are cleared together so that they
    // agree.
    heliGroundCollisionContactCount = 0;
    IsOnGround = false;
}

}  // namespace Dunvark
