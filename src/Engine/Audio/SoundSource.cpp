/*
 * Passes play and stop requests to the mixer, which reads volume, pitch and the rest back from the
 * source at each update.
 */
#include "Engine/Audio/SoundSource.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(SoundSource);

void SoundSource::DeclareFields(Fields& fields) {
    FIELD(clip);
    FIELD(volume);
    FIELD(pitch);
    FIELD(loop);
    FIELD(playOnEnable);
    FIELD(positional);
    FIELD(minDistance);
    FIELD(maxDistance);
    FIELD(priority);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() { Stop(); }

void SoundSource::Play() {
    // One-shots go on; only the previous run of `clip` ends. Without a clip, or when not running,
    // Play does no more than this and clear the pause.
    Audio().Stop(*this, Mixer::OneShots::Keep);
    paused_ = false;
    if (clip && IsRunning()) Audio().Start({.source = this, .clip = clip});
}

void SoundSource::PlayOneShot(AssetRef<SoundClip> shot, float volumeScale) {
    if (shot && IsRunning()) {
        Audio().Start({.source = this, .clip = std::move(shot), .volumeScale = volumeScale, .oneShot = true});
    }
}

void SoundSource::Stop() {
    Audio().Stop(*this, Mixer::OneShots::Stop);
    // A pause left set would silence and hold whatever is played next, one-shots included.
    paused_ = false;
}

}  // namespace Dunvark
