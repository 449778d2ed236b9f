#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dunvark {

struct AssetFile;

/// A sound, kept compressed until a device plays it. Only a mono clip can be positional.
class SoundClip {
public:
    static constexpr std::string_view Extension = ".ogg";

    static std::shared_ptr<SoundClip> Load(const AssetFile& file);

    /// The path that the clip was loaded by.
    const std::string& Path() const { return path_; }
    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(frameCount_) / static_cast<float>(sampleRate_); }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    /// Interleaved samples.
    std::vector<int16_t> Decode() const;

private:
    std::string path_;
    std::string encoded_;
    unsigned frameCount_ = 0;
    int sampleRate_ = 1;
    int channels_ = 1;
};

}  // namespace Dunvark
