#pragma once

namespace Dunvark {

class SoundSource;

/// How an engine's loop sounds between idling (rate 0) and full speed (rate 1).
struct EngineTone {
    float minPitch;
    float maxPitch;
    float minVolume;
    float maxVolume;
};

/// Eases `rate` towards `targetRate` (both 0..1) over about two frames and by at most 2 a second, keeping
/// `rateVelocity` between calls, then tunes the loop to it. The volume follows the effect volume of the settings.
void FollowEngineRate(SoundSource& source, const EngineTone& tone, float targetRate, float& rate, float& rateVelocity,
                      float seconds);

}  // namespace Dunvark
