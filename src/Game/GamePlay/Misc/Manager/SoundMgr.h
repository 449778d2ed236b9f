#pragma once

#include <string_view>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class Node;
class Routine;
class SoundClip;
class SoundSource;
struct SettingSaveData;

/// Music, flat effects and interface sounds. Silent until InitSoudMgrData. Volumes are 0..1.
class SoundMgr : public SingletonBase<SoundMgr> {
public:
    /// Makes the sources, once; they outlive scene changes.
    void InitSoudMgrData();
    /// Null reads the saved settings.
    void RefreshVolumeFromSettingData(const SettingSaveData* settingData = nullptr);

    void PlaySfx(std::string_view clipName, float volumeScale = 1, float pitch = 1);
    void PlaySfx(const AssetRef<SoundClip>& clip, float volumeScale = 1, float pitch = 1);
    void PlayUISound(std::string_view clipName, float volumeScale = 1);
    void PlayUISound(const AssetRef<SoundClip>& clip, float volumeScale = 1);
    void PlaySfxByAudioSource(Ref<SoundSource> source, const AssetRef<SoundClip>& clip, float volumeScale = 1,
                              bool isLoop = false, float pitch = 1);
    void Play3DSfxAtPoint(const AssetRef<SoundClip>& clip, Vec3 position, float volumeScale = 1);

    void PauseSfx(Ref<SoundSource> source);
    void UnPauseSfx(Ref<SoundSource> source);
    void StopSoundByAs(Ref<SoundSource> source);
    void PauseAllSfx();
    void ResumeAllSfx();
    void StopAllSfx();

    /// Music that follows silence always fades in; the clip that is playing just goes on.
    void PlayBgm(std::string_view clipName, bool isFadeStop, bool isFadeStart, bool isLoop, float volumeScale = 1);
    void PlayBgm(const AssetRef<SoundClip>& clip, bool isFadeStop, bool isFadeStart, bool isLoop,
                 float volumeScale = 1);
    void StopBgm(bool isFade);
    void PauseBgm();
    void ResumeBgm();

    // Each saves the settings, and ignores a value outside 0..1.
    void SetBgmVolume(float value);
    void SetUISfxVolume(float value);
    void SetGlobalVolume(float value);
    void SetSfxVolume(float value);

    float SfxVolume() const { return sfxVolume; }
    const std::vector<Ref<SoundSource>>& SfxAudioSourceList() const { return sfxSources_; }

private:
    struct Music {
        AssetRef<SoundClip> clip;
        bool fadeIn;
        bool loop;
        float volumeScale;
    };

    Ref<SoundSource> TakeIdleSfxSource();
    void StartMusic(const Music& music);
    Routine FadeIn(float volumeScale);
    /// Then starts `next`, if that has a clip.
    Routine FadeOut(float volume, Music next);

    float bgmVolume = 0;
    float sfxVolume = 0;
    float uiSfxVolume = 0;
    float globalVolume = 0;
    Ref<Node> holder_;
    Ref<SoundSource> bgmSource_;
    Ref<SoundSource> uiSource_;
    std::vector<Ref<SoundSource>> sfxSources_;
    std::vector<Ref<SoundSource>> pausedSources_;
};

}  // namespace Dunvark
