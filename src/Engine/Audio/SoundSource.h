#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Plays clips, flat or from its node's position. The settings may change while it plays; disabling it stops it.
class SoundSource : public EngineComponent {
public:
    AssetRef<SoundClip> clip;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< also the playing speed
    bool loop = false;
    bool playOnEnable = false;
    bool positional = false;
    float minDistance = 1.5f;  ///< m; at full volume within it
    float maxDistance = 150;   ///< m; silent beyond it
    int priority = 128;        ///< when voices run out the lower number wins, then the louder sound

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts `clip` from its beginning.
    void Play();
    /// Plays a clip once, over whatever else the source plays, at `volume` times `volumeScale`.
    void PlayOneShot(AssetRef<SoundClip> shot, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPlaying() const { return soundCount_ > 0 && !paused_; }

private:
    friend class Mixer;

    int soundCount_ = 0;
    bool paused_ = false;
};

}  // namespace Dunvark
