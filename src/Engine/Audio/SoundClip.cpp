/*
 * Validates an Ogg Vorbis file on loading and keeps its encoded bytes. Decode opens them afresh at
 * each call and returns the whole clip, so callers should keep the result.
 */
#include "Engine/Audio/SoundClip.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from `bytes`, which must outlive it. The error names no file, as
// AssetStore::Fetch adds that.
Decoder Open(const std::string& bytes) {
    int error = 0;
    Decoder decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &error, nullptr),
                    &stb_vorbis_close);
    if (!decoder) throw std::runtime_error("not an Ogg Vorbis sound");
    return decoder;
}

}  // namespace

REGISTER_ASSET(SoundClip);

std::shared_ptr<SoundClip> SoundClip::Load(const AssetFile& file) {
    const Decoder decoder = Open(file.bytes);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    auto clip = std::make_shared<SoundClip>();
    clip->path_ = file.path;
    clip->encoded_ = file.bytes;
    // Counted per channel: one second of stereo at 44100 Hz is 44100, not 88200.
    clip->frameCount_ = stb_vorbis_stream_length_in_samples(decoder.get());
    clip->sampleRate_ = static_cast<int>(info.sample_rate);
    clip->channels_ = info.channels;
    if (clip->frameCount_ == 0) throw std::runtime_error("the sound is empty or cut short");
    if (info.channels > 2) throw std::runtime_error("a sound has one or two channels");
    return clip;
}

std::vector<int16_t> SoundClip::Decode() const {
    // Widened before multiplying, so that a long clip does not overflow 32 bits.
    std::vector<int16_t> samples(size_t{frameCount_} * channels_);
    // The last argument counts single values over all channels, not frames.
    stb_vorbis_get_samples_short_interleaved(Open(encoded_).get(), channels_, samples.data(),
                                             static_cast<int>(samples.size()));
    return samples;
}

}  // namespace Dunvark
