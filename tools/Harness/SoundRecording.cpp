/*
 * Gathers the mixer's output in memory and writes it out as a WAV file in one go. AddFrame has to
 * be called for each frame that should be heard; Write changes nothing, so it can be called at any
 * point.
 */
#include "Harness/SoundRecording.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "Engine/Audio/Mixer.h"
#include "Harness/Failure.h"

namespace Dunvark {
namespace {

// Put copies numbers as they lie in memory, so the file is right only on such a machine.
static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

constexpr uint16_t FloatFormat = 3;  // WAVE_FORMAT_IEEE_FLOAT
constexpr uint32_t BytesPerSample = sizeof(float);

class WavWriter {
public:
    explicit WavWriter(const std::filesystem::path& file) : out_(file, std::ios::binary) {
        if (!out_) throw Failure("cannot write {}", file.string());
    }

    void Tag(std::string_view fourLetters) { out_.write(fourLetters.data(), 4); }
    template <class Number>
    void Put(Number number) {
        out_.write(reinterpret_cast<const char*>(&number), sizeof(number));
    }
    // Chosen over the template for the samples; the template would write the vector object itself
    // instead of its contents.
    void Put(const std::vector<float>& samples) {
        out_.write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size() * BytesPerSample));
    }

private:
    std::ofstream out_;
};

}  // namespace

void SoundRecording::AddFrame(float seconds) {
    const std::vector<float> frame = Audio().Record(seconds);
    samples_.insert(samples_.end(), frame.begin(), frame.end());
}

void SoundRecording::Write(const std::filesystem::path& file) const {
    // A bare file name has no parent, and creating an empty path would fail.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const auto dataBytes = static_cast<uint32_t>(samples_.size() * BytesPerSample);
    constexpr uint32_t FormatBytes = 18;  // a format other than integers carries the size of its extension
    constexpr uint32_t FactBytes = 4;
    WavWriter wav(file);
    wav.Tag("RIFF");
    // Counts what follows this field: "WAVE", then three chunks, each with 8 bytes of tag and
    // size. That is 50 bytes and the data, so 352850 for one second of sound.
    wav.Put<uint32_t>(4 + (8 + FormatBytes) + (8 + FactBytes) + (8 + dataBytes));
    wav.Tag("WAVE");
    wav.Tag("fmt ");
    wav.Put<uint32_t>(FormatBytes);
    wav.Put<uint16_t>(FloatFormat);
    wav.Put<uint16_t>(Channels);
    wav.Put<uint32_t>(SampleRate);
    wav.Put<uint32_t>(SampleRate * Channels * BytesPerSample);  // bytes a second
    wav.Put<uint16_t>(Channels * BytesPerSample);               // bytes a frame
    wav.Put<uint16_t>(BytesPerSample * 8);
    wav.Put<uint16_t>(0);  // no extension
    wav.Tag("fact");
    wav.Put<uint32_t>(FactBytes);
    // Counts frames, not single samples: 88200 samples in two channels are 44100.
    wav.Put<uint32_t>(static_cast<uint32_t>(samples_.size() / Channels));
    wav.Tag("data");
    wav.Put<uint32_t>(dataBytes);
    wav.Put(samples_);
}

}  // namespace Dunvark
