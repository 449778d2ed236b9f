/*
 * Plays a clip at a position through the node's SoundSource and reports the end by a callback.
 * PlaySfx3D sets the source up and starts a timer for the clip's length, which calls OnPlayEnd.
 * The volume is the saved setting times the sound's own multiplier, applied again whenever either
 * changes.
 */
#include "Game/GamePlay/Pools/AudioSourceSfx3D.h"

#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Node.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

namespace {

constexpr float EndMarginSeconds = 0.1f;
constexpr float LowestPitch = 0.1f;

}  // namespace

REGISTER_COMPONENT(AudioSourceSfx3D);

void AudioSourceSfx3D::OnCreate() {
    au = GetNode().Get<SoundSource>();
    OnSettingDataSaved(SaveHelper::GetSettingSaveData());
    // Listens while idle too, so that being taken from the pool needs neither the save file nor a new connection.
    SaveHelper::OnSettingDataSaved.Connect(*this, std::bind_front(&AudioSourceSfx3D::OnSettingDataSaved, this));
}

void AudioSourceSfx3D::PlaySfx3D(const AssetRef<SoundClip>& clip, Vec3 pos, float minDis, float maxDis, float minPitch,
                                 float maxPitch, float volumeMul, int priority) {
    // Goes through OnPlayEnd, so whoever waits for the callback gets it even when nothing is
    // played.
    if (!au || !clip || volumeMul == 0) return OnPlayEnd();
    GetNode().SetPosition(pos);
    currentVolumeMul = volumeMul;
    ApplyVolume();
    au->priority = priority;
    au->clip = clip;
    au->pitch = PitchRandom.Range(minPitch, maxPitch);
    au->minDistance = minDis;
    au->maxDistance = maxDis;
    au->Play();

    // A lower pitch plays longer: 2 s at 0.5 take 4 s. Higher pitches count as 1, so the timer may
    // be late but does not cut the sound off.
    const float seconds = clip->Length() / std::clamp(au->pitch, LowestPitch, 1.0f);
    // A timer left from the previous sound would end this one early.
    endTimer_.Cancel();
    endTimer_ = After(*this, seconds + EndMarginSeconds, [this] { OnPlayEnd(); });
}

void AudioSourceSfx3D::OnPlayEnd() {
    Stop();
    if (au) au->clip = nullptr;
    // Called last, when the source is already stopped and emptied, so the receiver may reuse it at
    // once.
    if (OnPlayEndCb) OnPlayEndCb();
}

void AudioSourceSfx3D::OnSettingDataSaved(const SettingSaveData& settings) {
    OnSettingSfx3dVolumeChange(settings.SfxVolume);
}

void AudioSourceSfx3D::OnSettingSfx3dVolumeChange(float volume) {
    settingSfx3dVolume = SaveHelper::Clamp01(volume);
    ApplyVolume();
}

void AudioSourceSfx3D::ApplyVolume() {
    // The multiplier may exceed 1, but the product is capped: 0.8 * 1.5 gives 1.
    if (au) au->volume = SaveHelper::Clamp01(settingSfx3dVolume * currentVolumeMul);
}

void AudioSourceSfx3D::Pause() {
    if (au) au->Pause();
}

void AudioSourceSfx3D::Resume() {
    if (au) au->Resume();
}

void AudioSourceSfx3D::Stop() {
    if (au) au->Stop();
}

bool AudioSourceSfx3D::IsPlaying() const { return au && au->IsPlaying(); }

}  // namespace Dunvark
