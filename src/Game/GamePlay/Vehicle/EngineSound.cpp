/*
 * Eases an engine's rate and derives the loop's pitch and volume from it.
 */
#include "Game/GamePlay/Vehicle/EngineSound.h"

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Math.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

namespace Dunvark {

namespace {

constexpr float SmoothFrames = 2;
constexpr float FastestChange = 2;  // 1/s

}  // namespace

void FollowEngineRate(SoundSource& source, const EngineTone& tone, float targetRate, float& rate, float& rateVelocity,
                      float seconds) {
    // The smoothing time grows with the frame: 0.04 s at 0.02 s a frame. Going from 0 to 1 takes
    // at least half a second.
    rate = SmoothDamp(rate, targetRate, rateVelocity, SmoothFrames * seconds, seconds, FastestChange);
    source.pitch = Lerp(tone.minPitch, tone.maxPitch, rate);
    source.volume = Lerp(tone.minVolume, tone.maxVolume, rate) * SoundMgr::Instance().SfxVolume();
}

}  // namespace Dunvark
