#pragma once

#include <functional>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Timer.h"

namespace Dunvark {

class SoundClip;
class SoundSource;
struct SettingSaveData;

/// Plays one clip at a point, at the settings' effect volume, through the SoundSource beside it.
class AudioSourceSfx3D : public Component {
public:
    /// That of every source, kept for the process. Apart from Rng(), since a pitch is no part of the game's history.
    static inline Random PitchRandom{1};

    std::function<void()> OnPlayEndCb;

    void OnCreate() override;
    void OnDisable() override { endTimer_.Cancel(); }

    /// Distances are in metres. A sound that cannot be heard ends at once.
    void PlaySfx3D(const AssetRef<SoundClip>& clip, Vec3 pos, float minDis, float maxDis, float minPitch,
                   float maxPitch, float volumeMul, int priority);
    void OnPlayEnd();
    void OnSettingDataSaved(const SettingSaveData& settings);
    void OnSettingSfx3dVolumeChange(float volume);

    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;
    bool HasSource() const { return static_cast<bool>(au); }

private:
    void ApplyVolume();

    Ref<SoundSource> au;
    float settingSfx3dVolume = 1;
    float currentVolumeMul = 1;
    TimerHandle endTimer_;
};

}  // namespace Dunvark
