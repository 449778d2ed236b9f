#pragma once

#include <filesystem>
#include <vector>

namespace Dunvark {

/// Collects what the mixer plays into a loopback device, frame by frame, and keeps it as a WAV file.
class SoundRecording {
public:
    static constexpr int SampleRate = 44100;  ///< Hz, that of the loopback device
    static constexpr int Channels = 2;

    /// Mixes the sound of the frame just run, `seconds` long.
    void AddFrame(float seconds);
    float Seconds() const { return static_cast<float>(samples_.size()) / (SampleRate * Channels); }
    /// 32-bit float samples, so that a mix that goes past full scale shows it rather than being cut off.
    void Write(const std::filesystem::path& file) const;

private:
    std::vector<float> samples_;  ///< left and right in turn
};

}  // namespace Dunvark
