/*
 * Checks music fading, the reuse of effect sources, and the range check on the global volume. The
 * fixture initialises the manager before each test, which also creates the music source that the
 * first test looks up.
 */
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundSource.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/Save/SaveHelper.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

class SoundMgrTest : public EngineTest {
protected:
    SoundMgrTest() { sound.InitSoudMgrData(); }

    SoundMgr& sound = SoundMgr::Instance();
};

TEST_F(SoundMgrTest, MusicFadesInOnceAndStaysStopped) {
    const Ref<SoundSource> music = world.Get<SoundSource>();
    sound.PlayBgm("Bgm", true, false, true);
    RunFrames(35);
    sound.PlayBgm("Bgm", true, true, true);
    // The second PlayBgm comes halfway through the fade. Had it restarted the fade, the volume
    // would be near 0 here and only about half after the next 37 frames.
    EXPECT_NEAR(music->volume, 0.5f, 0.02f);
    RunFrames(37);
    EXPECT_EQ(music->volume, 1);

    sound.PauseBgm();
    sound.PlayBgm("Bgm", true, true, true);
    sound.StopBgm(false);
    // Enough frames for a leftover fade or resume to show itself by starting the music again.
    RunFrames(100);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundMgrTest, EffectsTakeIdleSourcesAndPassOverPausedOnes) {
    for (int i = 0; i < 16; ++i) sound.PlaySfx("kill");
    const auto& sources = sound.SfxAudioSourceList();
    ASSERT_EQ(sources.size(), 16u);
    // A paused source does not report that it is playing, just like a finished one, so the manager
    // has to tell them apart. After 3 seconds the others have ended, and the next effect goes to
    // index 1.
    sound.PauseSfx(sources[0]);
    RunSeconds(3);
    sound.PlaySfx("kill", 0.5f);
    EXPECT_EQ(sources.size(), 16u);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_EQ(sources[1]->volume, 0.5f);
}

TEST_F(SoundMgrTest, VolumesInRangeApplyAndAreSaved) {
    sound.SetGlobalVolume(0.25f);
    sound.SetGlobalVolume(1.2f);
    // The 1.2 is rejected rather than clamped to 1, so the earlier 0.25 stays both in the mixer
    // and in the save data.
    EXPECT_EQ(Audio().MasterVolume(), 0.25f);
    EXPECT_EQ(SaveHelper::GetSettingSaveData().GlobalVolume, 0.25f);
}

}  // namespace
}  // namespace Dunvark
