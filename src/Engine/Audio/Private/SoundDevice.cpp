/*
 * Wraps one OpenAL device and context with a fixed pool of sources, known outside by index. Start
 * takes an index from the free list, Adjust changes its source and Stop puts it back, after which
 * the caller must forget it. Clips are decoded at their first start into buffers that last as long
 * as the device. The macro has to come before alext.h, which then declares the loopback functions.
 */
#define AL_ALEXT_PROTOTYPES
#include "Engine/Audio/Private/SoundDevice.h"

#include <AL/alext.h>

#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Private/MutedStderr.h"

namespace Dunvark {
namespace {

constexpr int LoopbackRate = 44100;  // Hz

// Pairs of name and value, ended by 0. The limiter keeps many loud voices together from clipping.
constexpr ALCint SpeakerAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// Record relies on this format: two floats per frame at LoopbackRate.
constexpr ALCint LoopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackRate,
                                         ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};

/// A missing device is normal and gets our one warning, not a page from each back end.
ALCdevice* OpenSpeakers() {
    const MutedStderr muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(SoundOutput output, int voiceCount) {
    if (output == SoundOutput::None) return nullptr;
    const bool loopback = output == SoundOutput::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers();
    ALCcontext* context =
        device ? alcCreateContext(device, loopback ? LoopbackAttributes : SpeakerAttributes) : nullptr;
    if (context) return std::make_unique<SoundDevice>(device, context, voiceCount);
    // No SoundDevice exists yet to own the device, so it is closed here.
    if (device) alcCloseDevice(device);
    Log::Warning("No sound device was found; the game is silent.");
    return nullptr;
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context, int voiceCount)
    : device_(device), context_(context), voices_(voiceCount) {
    alcMakeContextCurrent(context_);
    // The gain already includes the Mixer's roll-off; OpenAL must not apply one as well.
    alDistanceModel(AL_NONE);
    alGenSources(voiceCount, voices_.data());
    for (int voice = 0; voice < voiceCount; ++voice) freeVoices_.push_back(voice);
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is released before it is destroyed.
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

int SoundDevice::Start(const AssetRef<SoundClip>& clip, float offsetSeconds, const VoiceSettings& settings) {
    const int voice = freeVoices_.back();
    freeVoices_.pop_back();
    // OpenAL accepts a new buffer only on a source that is not playing, which holds for each voice
    // in the free list.
    alSourcei(voices_[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // A sound may get its voice late, so it joins at the time it has reached. Offset and settings
    // are set before playing, so that nothing is heard with those of the voice's last sound.
    alSourcef(voices_[voice], AL_SEC_OFFSET, offsetSeconds);
    Adjust(voice, settings);
    alSourcePlay(voices_[voice]);
    return voice;
}

void SoundDevice::Adjust(int voice, const VoiceSettings& settings) {
    const ALuint source = voices_[voice];
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    // OpenAL's listener looks down -z.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void SoundDevice::Stop(int voice) {
    alSourceStop(voices_[voice]);
    freeVoices_.push_back(voice);
}

std::vector<float> SoundDevice::Record(float seconds) {
    // Half a second is 22050 frames, so 44100 floats. OpenAL Soft renders this way only for a
    // loopback device.
    const int frames = RoundToInt(seconds * LoopbackRate);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device_, samples.data(), frames);
    return samples;
}

// The key holds a reference to the clip, so AssetStore::UnloadUnused keeps a clip once it has been
// played, until this device is gone.
ALuint SoundDevice::BufferOf(const AssetRef<SoundClip>& clip) {
    const auto [entry, isNew] = buffers_.try_emplace(clip);
    if (isNew) {
        const std::vector<int16_t> samples = clip->Decode();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    }
    return entry->second;
}

}  // namespace Dunvark
