/*
 * Keeps every started sound in one list until it ends or is stopped, whether or not it has a
 * voice. Update first marks echoes, while new sounds are still flagged fresh, then moves time on
 * and drops what has ended; Locate then sets the gains by which AssignVoices sorts. Without a
 * device only time and endings are kept up. Start and EndSounds also maintain each source's
 * soundCount_, so sounds must enter and leave the list through them.
 */
#include "Engine/Audio/Mixer.h"

#include <tuple>
#include <utility>

#include "Engine/Audio/Private/SoundDevice.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

// About -54 dB. A sound at or below it gets no voice, but its time still runs.
constexpr float InaudibleGain = 0.002f;
/// m. Copies of one clip started this close together in one frame add up in step, as one sound many times as loud.
constexpr float EchoDistance = 1;
constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 4;
/// Gentler than nature's 1, so that a fight a street away is still heard on a small speaker.
constexpr float RollOffPower = 0.75f;

// std::clamp would let NaN through, and a time of NaN never reaches the clip's length, so the
// sound would not end.
float SafePitch(const SoundSource& source) {
    return IsFinite(source.pitch) ? std::clamp(source.pitch, MinPitch, MaxPitch) : 1;
}

// With the default 1.5 m and 150 m, a source at 24 m gets (1.5 / 24)^0.75 = 0.125, times 1 -
// 0.15², so about 0.12. The second factor brings the curve to zero at maxDistance, which the power
// alone would not reach.
float RollOff(const SoundSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    const float reach = InverseLerp(source.minDistance, source.maxDistance, distance);
    return std::pow(source.minDistance / distance, RollOffPower) * (1 - reach * reach);
}

}  // namespace

// The source is asked each time, so clearing `loop` during play lets the clip run out.
bool Mixer::Sound::Loops() const { return !oneShot && source->loop; }

Mixer::Mixer(SoundOutput output) : device_(SoundDevice::Open(output, VoiceCount)) {}

// Defined here because the unique_ptr needs the complete SoundDevice to delete it, and the header
// only declares that class.
Mixer::~Mixer() = default;

// Paused and unvoiced sounds count too.
bool Mixer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(sounds_, [&](const Sound& sound) { return sound.clip->Path().ends_with(name); });
}

void Mixer::Start(Sound sound) {
    ++sound.source->soundCount_;
    sounds_.push_back(std::move(sound));
}

template <class Test>
void Mixer::EndSounds(Test ends) {
    for (Sound& sound : sounds_) {
        if (!ends(sound)) continue;
        ReleaseVoice(sound);
        --sound.source->soundCount_;
        // A null clip marks the sound for removal below, after its voice and its source's count
        // have been settled.
        sound.clip = nullptr;
    }
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.clip; });
}

void Mixer::Stop(SoundSource& source, OneShots oneShots) {
    if (source.soundCount_ == 0) return;
    EndSounds([&](const Sound& sound) {
        return sound.source.Get() == &source && (!sound.oneShot || oneShots == OneShots::Stop);
    });
}

void Mixer::Update(float realSeconds) {
    if (device_) MarkEchoes();
    for (Sound& sound : sounds_) {
        // A new sound starts at 0 rather than a frame in. The exchange comes first, so the flag is
        // cleared even when the source is paused.
        if (!std::exchange(sound.fresh, false) && !sound.source->paused_) {
            sound.time += realSeconds * SafePitch(*sound.source);
        }
        // 2.5 s into a 2 s clip becomes 0.5 s, which also keeps EndSounds from ending the loop.
        if (sound.Loops()) sound.time = Repeat(sound.time, sound.clip->Length());
    }
    EndSounds([](const Sound& sound) { return sound.time >= sound.clip->Length(); });
    if (!device_) return;

    if (!listeners_.empty()) {
        const Node& ears = listeners_.back()->GetNode();
        earPosition_ = ears.Position();
        earRotation_ = ears.Rotation();
    }
    for (Sound& sound : sounds_) Locate(sound);
    AssignVoices();
}

void Mixer::MarkEchoes() {
    const auto twins = [](const Sound& a, const Sound& b) {
        if (a.clip != b.clip || a.source->positional != b.source->positional || a.Loops() || b.Loops()) return false;
        return !a.source->positional ||
               Length(a.source->GetNode().Position() - b.source->GetNode().Position()) < EchoDistance;
    };
    const auto level = [](const Sound& sound) { return sound.source->volume * sound.volumeScale; };
    // A charge of pellets rings one hit sound as often as it hits: the player hears one, the loudest. Pitches may
    // differ a little, as with hit reports, without the crowd sounding like more than one.
    for (auto first = sounds_.begin(); first != sounds_.end(); ++first) {
        if (!first->fresh || first->echo) continue;
        // Once `first` has lost, the search stops; the winner meets the sounds after it in its own
        // turn. At equal levels the earlier sound stays.
        for (auto other = std::next(first); other != sounds_.end() && !first->echo; ++other) {
            if (!other->fresh || other->echo || !twins(*first, *other)) continue;
            (level(*other) > level(*first) ? *first : *other).echo = true;
        }
    }
}

void Mixer::Locate(Sound& sound) const {
    const SoundSource& source = *sound.source;
    // A paused sound gets gain 0 and so loses its voice; after Resume it is started again from its
    // kept time. The clamp precedes the master volume: volume 1, scale 1.5 and master 0.5 give
    // 0.5, not 0.75.
    sound.gain = source.paused_ ? 0 : Clamp01(source.volume * sound.volumeScale) * masterVolume_;
    sound.direction = Vec3(0);
    if (!source.positional) return;
    const Vec3 offset = Inverse(earRotation_) * (source.GetNode().Position() - earPosition_);
    sound.gain *= RollOff(source, Length(offset));
    // A sound at the listener's own body would jump from ear to ear.
    if (Length(offset) > source.minDistance) sound.direction = Normalized(offset);
}

void Mixer::AssignVoices() {
    const auto audible = [](const Sound& sound) { return sound.gain > InaudibleGain && !sound.echo; };
    // False sorts before true, so audible sounds come first, then lower priority numbers, then
    // higher gains: priority 10 at gain 0.1 goes before priority 128 at gain 0.9.
    std::ranges::sort(sounds_, {}, [&](const Sound& sound) {
        return std::tuple(!audible(sound), sound.source->priority, audible(sound) ? -sound.gain : 0);
    });
    const size_t voiced = std::min<size_t>(std::ranges::count_if(sounds_, audible), VoiceCount);
    // The losers must give their voices back before any winner starts, or the device could have
    // none free.
    for (size_t i = voiced; i < sounds_.size(); ++i) ReleaseVoice(sounds_[i]);
    for (Sound& sound : std::span(sounds_).first(voiced)) {
        const VoiceSettings settings{sound.gain, SafePitch(*sound.source), sound.direction, sound.Loops()};
        if (sound.voice) {
            device_->Adjust(*sound.voice, settings);
        } else {
            sound.voice = device_->Start(sound.clip, sound.time, settings);
        }
    }
}

// Without a device no sound has a voice, so a null `device_` is not touched.
void Mixer::ReleaseVoice(Sound& sound) {
    if (sound.voice) device_->Stop(*sound.voice);
    sound.voice.reset();
}

std::vector<float> Mixer::Record(float seconds) { return device_ ? device_->Record(seconds) : std::vector<float>(); }

}  // namespace Dunvark
