#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Audio/SoundOutput.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Dunvark {

class SoundClip;
class SoundDevice;
class SoundListener;
class SoundSource;

/// Keeps the time of every playing sound and lends the device's voices to those that matter most. Sounds advance by
/// the frame's unscaled time, so the game sees the same with a device and without.
class Mixer {
public:
    static constexpr int VoiceCount = 48;

    explicit Mixer(SoundOutput output);
    ~Mixer();

    /// 0..1.
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume) { masterVolume_ = Clamp01(volume); }
    /// Whether some source plays a clip whose path ends in `name`.
    bool IsPlaying(std::string_view name) const;

    void Update(float realSeconds);
    /// With SoundOutput::Loopback: mixes the next stretch of output, as left and right samples in turn.
    std::vector<float> Record(float seconds);

private:
    friend class SoundListener;
    friend class SoundSource;

    enum class OneShots { Keep, Stop };

    struct Sound {
        Ref<SoundSource> source;
        AssetRef<SoundClip> clip;
        float volumeScale = 1;
        bool oneShot = false;
        bool fresh = true;  ///< started in this frame
        float time = 0;     ///< seconds into the clip
        float gain = 0;
        Vec3 direction{0};  ///< from the listener, in its axes; zero for a flat sound
        std::optional<int> voice;
        /// Started with a louder twin, which the listener hears instead: never voiced.
        bool echo = false;

        bool Loops() const;
    };

    void Start(Sound sound);
    void Stop(SoundSource& source, OneShots oneShots);
    template <class Test>
    void EndSounds(Test ends);
    void MarkEchoes();
    void Locate(Sound& sound) const;
    void AssignVoices();
    void ReleaseVoice(Sound& sound);

    std::unique_ptr<SoundDevice> device_;  ///< null when silent
    std::vector<Sound> sounds_;
    std::vector<Ref<SoundListener>> listeners_;
    Vec3 earPosition_{0};
    Quat earRotation_ = NoRotation;
    float masterVolume_ = 1;
};

/// The running engine's mixer.
Mixer& Audio();

}  // namespace Dunvark
