/*
 * Plays effects from a growing pool of sources, interface sounds from one shared source and music
 * from another, all on a single node. Volumes come from the saved settings: a setter saves, and
 * the save refreshes the sources. Music changes run as tagged routines, and a new order stops the
 * running fades before it starts its own. A source counts as idle when it neither plays nor stands
 * in pausedSources_, so pausing and stopping must keep that list right.
 */
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

namespace {

constexpr size_t InitialSfxSourceCount = 15;
constexpr float bgmFadeSpeed = 0.7f;
// The step is fixed per frame, so the length of a fade depends on the frame rate. With a delta of
// 0.02 it is 0.014, and a fade over the full range takes 72 frames.
constexpr float FadeStep = Clock::FixedDelta * bgmFadeSpeed;  // of volume, in each frame

constexpr std::string_view FadeInTag = "FadePlayBgm";
constexpr std::string_view FadeOutTag = "FadeStopBgm";
constexpr std::string_view SwitchTag = "LocalFadeStopAndPlay";

/// A fade that outlived the next order would silence new music or bring back stopped music.
void StopFades() {
    for (const std::string_view tag : {FadeInTag, FadeOutTag, SwitchTag}) StopTagged(tag);
}

/// Saving refreshes the manager's volumes.
void SaveVolume(float SettingSaveData::*volume, float value) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= 1)) return;
    SettingSaveData settings = SaveHelper::GetSettingSaveData();
    settings.*volume = value;
    SaveHelper::SaveSettingData(settings, false);
}

}  // namespace

void SoundMgr::InitSoudMgrData() {
    if (holder_) return;
    holder_ = &CurrentWorld().Create("SoundMgrAudioSources");
    holder_->SurviveSceneChanges();
    bgmSource_ = holder_->Add<SoundSource>();
    uiSource_ = holder_->Add<SoundSource>();
    sfxSources_.resize(InitialSfxSourceCount);
    for (Ref<SoundSource>& source : sfxSources_) source = holder_->Add<SoundSource>();
    RefreshVolumeFromSettingData();
}

void SoundMgr::RefreshVolumeFromSettingData(const SettingSaveData* settingData) {
    const SettingSaveData settings = settingData ? *settingData : SaveHelper::GetSettingSaveData();
    bgmVolume = SaveHelper::Clamp01(settings.BgmVolume);
    sfxVolume = SaveHelper::Clamp01(settings.SfxVolume);
    uiSfxVolume = SaveHelper::Clamp01(settings.UISfxVolume);
    globalVolume = SaveHelper::Clamp01(settings.GlobalVolume);
    Audio().SetMasterVolume(globalVolume);
    // Before InitSoudMgrData only the numbers are kept; it calls this again once the sources
    // exist.
    if (!holder_) return;
    bgmSource_->volume = bgmVolume;
    uiSource_->volume = uiSfxVolume;
    for (const Ref<SoundSource>& source : sfxSources_) source->volume = sfxVolume;
}

void SoundMgr::SetBgmVolume(float value) { SaveVolume(&SettingSaveData::BgmVolume, value); }

void SoundMgr::SetUISfxVolume(float value) { SaveVolume(&SettingSaveData::UISfxVolume, value); }

void SoundMgr::SetGlobalVolume(float value) { SaveVolume(&SettingSaveData::GlobalVolume, value); }

void SoundMgr::SetSfxVolume(float value) { SaveVolume(&SettingSaveData::SfxVolume, value); }

void SoundMgr::PlaySfx(std::string_view clipName, float volumeScale, float pitch) {
    PlaySfx(ResMgr::Instance().GetSfxClip(clipName), volumeScale, pitch);
}

void SoundMgr::PlaySfx(const AssetRef<SoundClip>& clip, float volumeScale, float pitch) {
    if (clip && holder_) PlaySfxByAudioSource(TakeIdleSfxSource(), clip, volumeScale, false, pitch);
}

Ref<SoundSource> SoundMgr::TakeIdleSfxSource() {
    for (const Ref<SoundSource>& source : sfxSources_) {
        // The paused list is asked as well, so that a paused sound keeps its source even if that
        // does not report itself as playing.
        if (!source->IsPlaying() && std::ranges::count(pausedSources_, source) == 0) return source;
    }
    // The pool grows when all sources are taken and does not shrink: with 15 in use, the next
    // effect adds a 16th.
    return sfxSources_.emplace_back(holder_->Add<SoundSource>());
}

void SoundMgr::PlayUISound(std::string_view clipName, float volumeScale) {
    PlayUISound(ResMgr::Instance().GetSfxClip(clipName), volumeScale);
}

void SoundMgr::PlayUISound(const AssetRef<SoundClip>& clip, float volumeScale) {
    if (uiSource_) uiSource_->PlayOneShot(clip, volumeScale);
}

void SoundMgr::PlaySfxByAudioSource(Ref<SoundSource> source, const AssetRef<SoundClip>& clip, float volumeScale,
                                    bool isLoop, float pitch) {
    if (!source || !clip) return;
    // Everything is set anew because a pool source still has the loop, pitch and volume of its
    // last use. The volumes multiply: 0.5 with a scale of 0.8 plays at 0.4.
    source->clip = clip;
    source->volume = sfxVolume * volumeScale;
    source->loop = isLoop;
    source->pitch = pitch;
    source->Play();
}

void SoundMgr::Play3DSfxAtPoint(const AssetRef<SoundClip>& clip, Vec3 position, float volumeScale) {
    if (!clip) return;
    Node& speaker = CurrentWorld().Create("SoundAtPoint");
    speaker.SetPosition(position);
    // This source is not in the pool, so PauseAllSfx, StopAllSfx and a volume refresh do not reach
    // it.
    const Ref<SoundSource> source = speaker.Add<SoundSource>();
    source->positional = true;
    PlaySfxByAudioSource(source, clip, volumeScale);
    // The clip plays at pitch 1, so its plain length in real time is how long the speaker is
    // needed.
    After(
        speaker, clip->Length(), [&speaker] { speaker.Destroy(); }, TimeBase::Real);
}

void SoundMgr::PauseSfx(Ref<SoundSource> source) {
    if (!source) return;
    source->Pause();
    if (std::ranges::count(pausedSources_, source) == 0) pausedSources_.push_back(source);
}

void SoundMgr::UnPauseSfx(Ref<SoundSource> source) {
    if (source) source->Resume();
    std::erase(pausedSources_, source);
}

void SoundMgr::StopSoundByAs(Ref<SoundSource> source) {
    // Unlisting makes a pool source available to TakeIdleSfxSource again.
    std::erase(pausedSources_, source);
    if (!source) return;
    source->Stop();
    // PlayBgm takes a music source without a clip for silence, so a stop has to clear it.
    source->clip = nullptr;
}

void SoundMgr::PauseAllSfx() {
    for (const Ref<SoundSource>& source : sfxSources_) PauseSfx(source);
}

void SoundMgr::ResumeAllSfx() {
    for (const Ref<SoundSource>& source : sfxSources_) UnPauseSfx(source);
    pausedSources_.clear();
}

void SoundMgr::StopAllSfx() {
    for (const Ref<SoundSource>& source : sfxSources_) StopSoundByAs(source);
    pausedSources_.clear();
}

void SoundMgr::PlayBgm(std::string_view clipName, bool isFadeStop, bool isFadeStart, bool isLoop, float volumeScale) {
    PlayBgm(ResMgr::Instance().GetBgmClip(clipName), isFadeStop, isFadeStart, isLoop, volumeScale);
}

void SoundMgr::PlayBgm(const AssetRef<SoundClip>& clip, bool isFadeStop, bool isFadeStart, bool isLoop,
                       float volumeScale) {
    if (!bgmSource_ || (bgmSource_->IsPlaying() && bgmSource_->clip == clip)) return;
    // Tests the clip and not IsPlaying, so paused music still counts and can be faded out.
    const bool hadMusic = bgmSource_->clip != nullptr;
    const Music music{clip, isFadeStart || !hadMusic, isLoop, volumeScale};
    StopFades();
    if (hadMusic && isFadeStop) {
        StartTagged(FadeOut(bgmVolume, music), SwitchTag, holder_);
    } else {
        // A clip that did not load ends up here or after the fade, and then only stops the old
        // music.
        StartMusic(music);
    }
}

void SoundMgr::StopBgm(bool isFade) {
    if (!bgmSource_) return;
    StopFades();
    if (isFade) {
        // Starts from the volume heard now, which may be scaled or in mid-fade. The empty Music
        // makes the fade end in silence.
        StartTagged(FadeOut(bgmSource_->volume, {}), FadeOutTag, holder_);
    } else {
        StopSoundByAs(bgmSource_);
    }
}

void SoundMgr::PauseBgm() {
    if (bgmSource_) bgmSource_->Pause();
}

void SoundMgr::ResumeBgm() {
    if (bgmSource_) bgmSource_->Resume();
}

void SoundMgr::StartMusic(const Music& music) {
    StopSoundByAs(bgmSource_);
    if (!music.clip) return;
    bgmSource_->clip = music.clip;
    bgmSource_->loop = music.loop;
    bgmSource_->volume = bgmVolume * music.volumeScale;
    // The routine runs up to its first wait at once, so the volume is already down to the first
    // step when Play follows.
    if (music.fadeIn) StartTagged(FadeIn(music.volumeScale), FadeInTag, holder_);
    bgmSource_->Play();
}

Routine SoundMgr::FadeIn(float volumeScale) {
    // The count is unscaled and bgmVolume is read at each step, so a volume changed during the
    // fade moves its goal. At 0.5 with a scale of 0.8 the source ends at 0.4.
    for (float volume = 0; volume < bgmVolume;) {
        volume = std::min(volume + FadeStep, bgmVolume);
        bgmSource_->volume = volume * volumeScale;
        co_yield Wait::NextFrame();
    }
}

// The next music is taken by value because the caller's copy is gone before the fade ends.
Routine SoundMgr::FadeOut(float volume, Music next) {
    while (volume > 0) {
        volume = std::max(volume - FadeStep, 0.0f);
        bgmSource_->volume = volume;
        co_yield Wait::NextFrame();
    }
    // StartMusic must not call StopFades, since it runs here inside a tagged fade and would stop
    // its own routine.
    StartMusic(next);
}

}  // namespace Dunvark
