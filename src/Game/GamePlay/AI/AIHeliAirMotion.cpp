// How the AI helicopter looks and sounds in flight.
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AIHeliAir_OccupyMode.h"

namespace Dunvark {

namespace {

constexpr float engineIdleVolume = 0.16f;
constexpr float engineMoveVolume = 0.34f;
constexpr float engineVolumeSmoothSpeed = 2.6f;  // 1/s
constexpr float engineBasePitch = 0.92f;
constexpr float enginePitchBySpeed = 0.18f;
constexpr float enginePitchRandomJitter = 0.04f;
constexpr float enginePitchSmoothSpeed = 2.2f;  // 1/s
constexpr float engineStartDelayMin = 0.05f;    // s
constexpr float engineStartDelayMax = 0.2f;     // s

constexpr float maxTiltAngle = 25;       // degrees
constexpr float tiltSmoothSpeed = 3.5f;  // 1/s
constexpr float tiltRecoverSpeed = 2;    // 1/s

constexpr float bobAmplitude = 0.2f;   // m
constexpr float bobFrequency = 0.55f;  // Hz
constexpr float BobSwellRate = 0.2f;   // rad/s at which the bob grows and fades
constexpr float CalmestBobShare = 0.25f;
constexpr float OvertoneRatio = 1.73f;
constexpr float OvertoneShare = 0.2f;

}  // namespace

void AIHeliAir_OccupyMode::InitEngineAudio() {
    if (!airAs) return;
    // Drawn once and kept, so each helicopter holds its own note, at most 0.04 above or below the
    // others' base.
    enginePitchOffset = Rng().Range(-enginePitchRandomJitter, enginePitchRandomJitter);
    airAs->Stop();
    airAs->loop = true;
    // Starts silent, so the first updates fade the engine in.
    airAs->volume = 0;
    airAs->pitch = engineBasePitch + enginePitchOffset;
    // The random wait keeps helicopters made together from starting in step. Without a sound
    // source the flag stays false, which is why UpdateEngineAudio can use airAs unchecked.
    After(*this, Rng().Range(engineStartDelayMin, engineStartDelayMax), [this] { engineAudioReady = true; });
}

void AIHeliAir_OccupyMode::UpdateEngineAudio() const {
    // At 2.5 of 5 m/s the share is 0.5, which gives a volume of 0.25 and a pitch of 1.01 plus the
    // offset.
    const float share = Clamp01(Speed() / BasicMoveSpeed);
    // Unscaled time keeps the fades at their real pace when game time is slowed.
    const float seconds = Time().UnscaledDelta();
    const float volume = Lerp(engineIdleVolume, engineMoveVolume, share);
    const float pitch = engineBasePitch + enginePitchOffset + enginePitchBySpeed * share;
    airAs->volume = MoveTowards(airAs->volume, volume, seconds * engineVolumeSmoothSpeed);
    airAs->pitch = MoveTowards(airAs->pitch, pitch, seconds * enginePitchSmoothSpeed);
    if (!airAs->IsPlaying()) airAs->Play();
}

void AIHeliAir_OccupyMode::UpdateHeliVisualEffects() {
    if (!heliModelTrans) return;
    TiltModel();
    BobModel();
}

void AIHeliAir_OccupyMode::TiltModel() {
    // Taken in the helicopter's own axes, so the lean follows its heading: 5 m/s straight ahead
    // gives z = 1 and the full 25 degrees.
    const Vec3 lean = glm::clamp(GetNode().ToLocalDirection(navAgent->Velocity()) / BasicMoveSpeed, -1.0f, 1.0f);
    // The share of the remaining gap closed in this frame, about 0.06 under way and 0.03 when
    // levelling out at 60 frames a second.
    const float follow = (IsUnderWay() ? tiltSmoothSpeed : tiltRecoverSpeed) * Time().Delta();
    currentTiltX = Lerp(currentTiltX, maxTiltAngle * lean.z, follow);
    currentTiltZ = Lerp(currentTiltZ, -maxTiltAngle * lean.x, follow);
    heliModelTrans->SetLocalEuler({currentTiltX, 0, currentTiltZ});
}

void AIHeliAir_OccupyMode::BobModel() {
    bobTimer += Time().Delta();
    // Runs from 0 to 1 and back in about 31 s.
    const float swell = (std::sin(bobTimer * BobSwellRate + bobPhaseOffset) + 1) / 2;
    const float phase = 2 * Pi * bobFrequency * bobTimer;
    // The overtone's uneven ratio keeps the sum from repeating soon. The wave stays within 1.2, so
    // the lift stays within 0.24 m at full swell and 0.06 m at the calmest.
    const float wave = std::sin(phase) + std::sin(phase * OvertoneRatio) * OvertoneShare;
    const float lift = wave * bobAmplitude * Lerp(CalmestBobShare, 1.0f, swell);
    // Added to the stored resting place, not to the present one, so the offsets cannot pile up.
    heliModelTrans->SetLocalPosition(heliModelOriginalLocalPos + Axis::Up * lift);
}

}  // namespace Dunvark
