// How the AI helicopter looks and sounds in flight.
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AIHeliAir_OccupyMode.h"

namespace Dunvark {

namespace {

constexpr float EngineIdleVolume = 0.16f;
constexpr float EngineMoveVolume = 0.34f;
constexpr float EngineVolumeSmoothSpeed = 2.6f;  // 1/s
constexpr float EngineBasePitch = 0.92f;
constexpr float EnginePitchBySpeed = 0.18f;
constexpr float EnginePitchRandomJitter = 0.04f;
constexpr float EnginePitchSmoothSpeed = 2.2f;  // 1/s
constexpr float EngineStartDelayMin = 0.05f;    // s
constexpr float EngineStartDelayMax = 0.2f;     // s

constexpr float MaxTiltAngle = 25;       // degrees
constexpr float TiltSmoothSpeed = 3.5f;  // 1/s
constexpr float TiltRecoverSpeed = 2;    // 1/s

constexpr float BobAmplitude = 0.2f;   // m
constexpr float BobFrequency = 0.55f;  // Hz
constexpr float BobSwellRate = 0.2f;   // rad/s at which the bob grows and fades
constexpr float CalmestBobShare = 0.25f;
constexpr float OvertoneRatio = 1.73f;
constexpr float OvertoneShare = 0.2f;

}  // namespace

void AIHeliAir_OccupyMode::InitEngineAudio() {
    if (!airAs) return;
    enginePitchOffset = Rng().Range(-EnginePitchRandomJitter, EnginePitchRandomJitter);
    airAs->Stop();
    airAs->loop = true;
    airAs->volume = 0;
    airAs->pitch = EngineBasePitch + enginePitchOffset;
    After(*this, Rng().Range(EngineStartDelayMin, EngineStartDelayMax), [this] { engineAudioReady = true; });
}

void AIHeliAir_OccupyMode::UpdateEngineAudio() const {
    const float share = Clamp01(Speed() / BasicMoveSpeed);
    const float seconds = Time().UnscaledDelta();
    const float volume = Lerp(EngineIdleVolume, EngineMoveVolume, share);
    const float pitch = EngineBasePitch + enginePitchOffset + EnginePitchBySpeed * share;
    airAs->volume = MoveTowards(airAs->volume, volume, seconds * EngineVolumeSmoothSpeed);
    airAs->pitch = MoveTowards(airAs->pitch, pitch, seconds * EnginePitchSmoothSpeed);
    if (!airAs->IsPlaying()) airAs->Play();
}

void AIHeliAir_OccupyMode::TiltModel() {
    const Vec3 lean = glm::clamp(GetNode().ToLocalDirection(navAgent->Velocity()) / BasicMoveSpeed, -1.0f, 1.0f);
    const float follow = (IsUnderWay() ? TiltSmoothSpeed : TiltRecoverSpeed) * Time().Delta();
    currentTiltX = Lerp(currentTiltX, MaxTiltAngle * lean.z, follow);
    currentTiltZ = Lerp(currentTiltZ, -MaxTiltAngle * lean.x, follow);
    heliModelTrans->SetLocalEuler({currentTiltX, 0, currentTiltZ});
}

void AIHeliAir_OccupyMode::BobModel() {
    bobTimer += Time().Delta();
    const float swell = (std::sin(bobTimer * BobSwellRate + bobPhaseOffset) + 1) / 2;
    const float phase = 2 * Pi * BobFrequency * bobTimer;
    const float wave = std::sin(phase) + std::sin(phase * OvertoneRatio) * OvertoneShare;
    const float lift = wave * BobAmplitude * Lerp(CalmestBobShare, 1.0f, swell);
    heliModelTrans->SetLocalPosition(heliModelOriginalLocalPos + Axis::Up * lift);
}

}  // namespace Dunvark
