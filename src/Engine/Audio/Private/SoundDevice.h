#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Audio/SoundOutput.h"
#include "Engine/Core/Math.h"

namespace Dunvark {

class SoundClip;

struct VoiceSettings {
    float gain;
    float pitch;
    Vec3 direction;  ///< in the listener's axes; zero for both ears alike
    bool loop;
};

/// A fixed number of OpenAL voices. It only pans and mixes: distance and time are the Mixer's business.
class SoundDevice {
public:
    /// Null for SoundOutput::None and where there is no device.
    static std::unique_ptr<SoundDevice> Open(SoundOutput output, int voiceCount);

    SoundDevice(ALCdevice* device, ALCcontext* context, int voiceCount);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Takes a free voice, of which there must be one.
    int Start(const AssetRef<SoundClip>& clip, float offsetSeconds, const VoiceSettings& settings);
    void Adjust(int voice, const VoiceSettings& settings);
    void Stop(int voice);
    std::vector<float> Record(float seconds);

private:
    ALuint BufferOf(const AssetRef<SoundClip>& clip);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> voices_;
    std::vector<int> freeVoices_;
    std::unordered_map<AssetRef<SoundClip>, ALuint> buffers_;
};

}  // namespace Dunvark
