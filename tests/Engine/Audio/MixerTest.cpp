/*
 * Tests the mixer in two ways: by listening to its output through a loopback, and by following
 * what still counts as playing when there is no device. Sources all play the same half-second
 * tone, which makes peaks and end times easy to compare. Listen runs a frame before it records, so
 * that changes made by a test reach the mixer first.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Audio/SoundSource.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

Ref<SoundSource> AddTone(Vec3 position = Vec3(0)) {
    Node& node = CurrentWorld().Create("source");
    node.SetPosition(position);
    const Ref<SoundSource> source = node.Add<SoundSource>();
    source->clip = Assets().Require<SoundClip>("Sounds/Tone");  // half a second
    // A tone at the origin is a plain one without direction or falloff; any other place makes it
    // positional.
    source->positional = position != Vec3(0);
    source->Play();
    return source;
}

class MixerTest : public EngineTest {
protected:
    MixerTest() : EngineTest({.sound = SoundOutput::Loopback}) { ears.Add<SoundListener>(); }

    /// The peaks of the left and right channel once changes have settled.
    Vec2 Listen() {
        RunFrames(1);
        // Thrown away: it covers the moment in which volumes and voices still change.
        Audio().Record(0.05f);
        const std::vector<float> samples = Audio().Record(0.05f);
        Vec2 peak(0);
        // The samples alternate between left and right, so the parity of the index picks the
        // channel.
        for (size_t i = 0; i < samples.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        return peak;
    }

    Node& ears = world.Create("ears");
};

TEST_F(MixerTest, PositionalSoundsComeFromTheirSideAndFadeWithDistance) {
    const Ref<SoundSource> source = AddTone({5, 0, 0});
    source->loop = true;
    const Vec2 near = Listen();
    EXPECT_GT(near.y, near.x * 2);

    // Turning round puts the source on the left, so the louder channel is now x.
    ears.SetEuler({0, 180, 0});
    source->GetNode().SetPosition({50, 0, 0});
    const Vec2 far = Listen();
    EXPECT_GT(far.x, far.y * 2);
    EXPECT_LT(far.x, near.y / 3);

    source->GetNode().SetPosition({151, 0, 0});
    EXPECT_LT(Length(Listen()), 1e-4f);
    // Out of earshot is not the same as ended: the source goes on counting as playing.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MixerTest, TheMasterVolumeScalesEverything) {
    AddTone()->loop = true;
    const float full = Listen().x;
    Audio().SetMasterVolume(0.25f);
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(Listen().x, full / 4, 0.02f);
}

TEST_F(MixerTest, AnUrgentSoundTakesAVoiceFromACrowd) {
    // More loops than there are voices, each very faint and on the left, so that one newcomer on
    // the right stands out in y.
    for (int i = 0; i < Mixer::VoiceCount + 10; ++i) {
        const Ref<SoundSource> tone = AddTone({-2, 0, 0});
        tone->volume = 0.005f;
        tone->loop = true;  // loops of one clip in one place are voiced each, unlike one-shots
    }
    const float crowd = Listen().y;
    const Ref<SoundSource> source = AddTone({2, 0, 0});
    // A lower number is more urgent: at 200 the tone gets no voice from the crowd, at 100 it takes
    // one.
    source->priority = 200;
    EXPECT_LT(Listen().y, crowd + 0.01f);
    source->priority = 100;
    EXPECT_GT(Listen().y, crowd + 0.1f);
}

TEST_F(MixerTest, CopiesOfAClipStartedTogetherInOnePlaceSoundOnce) {
    const Ref<SoundSource> one = AddTone({2, 0, 0});
    const float single = Listen().y;
    one->Stop();
    Listen();

    std::vector<Ref<SoundSource>> pellets;
    // Nine copies within 0.2 of each other. One is quieter and one has another pitch, yet together
    // they must peak like a single tone.
    for (int i = 0; i < 9; ++i) pellets.push_back(AddTone({2, 0, 0.1f * static_cast<float>(i % 3)}));
    pellets[4]->volume = 0.5f;
    pellets[5]->pitch = 1.1f;
    EXPECT_NEAR(Listen().y, single, 0.02f);
    EXPECT_TRUE(std::ranges::all_of(pellets, [](const Ref<SoundSource>& source) { return source->IsPlaying(); }));

    // Apart, or one frame later, they are sounds of their own.
    AddTone({2, 0, 3});
    // Started in the same place as the pellets but a frame later, so it is not merged with them.
    AddTone({2, 0, 0});
    EXPECT_GT(Listen().y, single * 1.5f);
}

using SilentMixerTest = EngineTest;

TEST_F(SilentMixerTest, SoundsKeepTheirTimeWithoutADevice) {
    const Ref<SoundSource> plain = AddTone();
    const Ref<SoundSource> fast = AddTone();
    const Ref<SoundSource> paused = AddTone();
    const Ref<SoundSource> hidden = AddTone();
    fast->pitch = 2;
    paused->Pause();
    hidden->GetNode().SetActive(false);
    RunSeconds(0.4f);
    EXPECT_TRUE(plain->IsPlaying());
    // At double pitch the tone lasts 0.25 seconds and is over, while the plain one has 0.1 left.
    // Paused and hidden sources do not count as playing.
    EXPECT_FALSE(fast->IsPlaying() || paused->IsPlaying() || hidden->IsPlaying());

    plain->PlayOneShot(plain->clip);
    paused->Resume();
    RunSeconds(0.4f);
    // At 0.8 seconds the plain source's own tone has ended and its one-shot keeps it playing until
    // 0.9. The paused one resumed at 0.4 with its whole half second left.
    EXPECT_TRUE(plain->IsPlaying() && paused->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(Audio().IsPlaying("Tone"));
}

TEST_F(SilentMixerTest, ABrokenSoundIsAnErrorThatNamesTheFile) {
    // Begins as an Ogg file does, so a look at the first bytes is not enough to notice the fault.
    WriteAsset("Broken.ogg", "OggS but no more");
    EXPECT_FALSE(Assets().Load<SoundClip>("Broken"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.ogg")));
}

}  // namespace
}  // namespace Dunvark
