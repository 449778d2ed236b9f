/*
 * Runs the harness program as a process of its own and judges it by exit status and by the files
 * it leaves. Run feeds it a script and keeps its output in `out` and `err` in the test's temporary
 * folder; Battle parses `out` into a value, and FightToTheEnd adds the checks for a battle that
 * was decided. Each run overwrites `out` and `err`, so they have to be read before the next one.
 */
#include <cstring>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Engine/Core/Value.h"
#include "Support/TempDir.h"

namespace Dunvark {
namespace {

using testing::HasSubstr;

class HarnessProgramTest : public testing::Test {
protected:
    /// Runs the program in the test's folder with the script as its input, and gives its exit status.
    int Run(std::string_view arguments, std::string_view script) const {
        // Written even when the script is empty, because the shell redirects the input from it.
        folder.Write("in", script);
        // Looks next to the running test binary, so the tests work from whatever directory they
        // are started in.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dunvark-harness");
        // Changing into the folder first makes relative paths, such as Shots/a.png, end up there.
        // The arguments are left unquoted so that the shell splits them into words.
        const std::string command =
            fmt::format("cd '{}' && '{}' {} <in >out 2>err", folder.Path().string(), program.string(), arguments);
        const int status = std::system(command.c_str());
        // std::system gives a wait status and not the exit code: an exit with 2 comes back as 512.
        return WEXITSTATUS(status);
    }

    Value Battle(std::string_view arguments) const {
        // EXPECT, since ASSERT cannot be used in a function that returns a value. The program's
        // own error text goes into the failure.
        EXPECT_EQ(Run(fmt::format("battle {}", arguments), ""), 0) << folder.Read("err");
        return Value::Parse(folder.Read("out"));
    }

    Value FightToTheEnd(std::string_view arguments) const {
        // The 600 s are a limit, at most 18000 frames; `ended` tells whether the battle was
        // decided before it.
        Value figures = Battle(fmt::format("{} --seconds 600 --fps 30", arguments));
        EXPECT_TRUE(figures.Find("ended")->AsBool());
        EXPECT_EQ(figures.Find("stuckUnits")->AsNumber(), 0) << folder.Read("err");
        for (const char* team : {"blue", "red"}) EXPECT_GT(figures.Find("deaths")->Find(team)->AsNumber(), 0) << team;
        return figures;
    }

    TempDir folder;
};

TEST_F(HarnessProgramTest, TheExitStatusTellsFailureFromBadUsage) {
    // A scene cut off after its first brace, to give the game an error of its own to log.
    folder.Write("Broken/Scenes/SdkInit.scene.json", "{");
    struct Case {
        std::string_view arguments;
        std::string_view script;
        int status;
        std::string_view message;
    };
    // 0 is success, 1 a script or game that failed, 2 a command line that makes no sense. `play
    // in` names the file that Run has written, and `-` reads the same text from standard input.
    const Case cases[] = {
        {"play in", "wait 0.1", 0, ""},
        {"play -", "wait 0.1\ntap btnNone\nstate", 1, "line 2: tap btnNone: there is no btnNone"},
        {"play --assets Broken -", "wait 0.1", 1, "errors in the game's log"},
        {"", "", 2, "subcommand"},
        {"play missing.play", "", 2, "missing.play"},
        {"play --channel third -", "", 2, "--channel"},
        {"play --fps 0 -", "", 2, "--fps"},
        {"play --size big -", "", 2, "--size"},
        {"battle --troops many", "", 2, "--troops"},
        {"battle --mode occupy --map Depot", "", 1, "Depot is no map for OccupyMode"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments, c.script), c.status) << c.arguments << '\n' << folder.Read("err");
        EXPECT_THAT(folder.Read("err"), HasSubstr(c.message));
        // In the second case the script ends in `state`, so an empty output also shows that the
        // line after the failure did not run.
        EXPECT_EQ(folder.Read("out"), "");
    }
}

TEST_F(HarnessProgramTest, OneSeedGivesOneStateWithOrWithoutDrawing) {
    const auto stateWith = [&](const std::string& options) {
        EXPECT_EQ(Run("play --size 160x90 - " + options, "monkey 0.5\nscreenshot Shots/a.png\nstate"), 0)
            << folder.Read("err");
        return folder.Read("out");
    };
    const std::string state = stateWith("--seed 7");
    // The state is printed as one line, which is what makes it easy to compare as text.
    EXPECT_EQ(std::ranges::count(state, '\n'), 1);
    EXPECT_TRUE(Value::Parse(state).At("save").Find("Gold"));
    // Checked before the next run overwrites the picture; it must be written without --render as
    // well.
    EXPECT_THAT(folder.Read("Shots/a.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(stateWith("--seed 7 --render"), state);
    // Guards the comparison above, which would mean little if the state did not depend on the
    // seed.
    EXPECT_NE(stateWith("--seed 8"), state);
}

/// The samples of a stereo float WAV file as the harness writes it, after checking its header.
std::vector<float> WavSamples(const std::string& wav) {
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    // The chunk's name is followed by its size in 4 bytes and then by the samples, hence the
    // offsets 4 and 8.
    const size_t data = wav.find("data");
    // With no data the list is empty, and the callers' checks on its length fail.
    if (data == std::string::npos) return {};
    uint32_t bytes = 0;
    std::memcpy(&bytes, wav.data() + data + 4, sizeof(bytes));
    // Holds only if the samples are the last thing in the file and the size was filled in when the
    // recording closed.
    EXPECT_EQ(bytes, wav.size() - data - 8);
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), wav.data() + data + 8, samples.size() * sizeof(float));
    return samples;
}

TEST_F(HarnessProgramTest, ARecordingHoldsWhatWasPlayedWithoutChangingTheGame) {
    const std::string script = "until scene Menu 5\nwait 1\nstate";
    ASSERT_EQ(Run("play --fps 30 -", script), 0) << folder.Read("err");
    const std::string unheard = folder.Read("out");
    ASSERT_EQ(Run("play --fps 30 --record Sound/menu.wav -", script), 0) << folder.Read("err");
    EXPECT_EQ(folder.Read("out"), unheard);

    const std::vector<float> samples = WavSamples(folder.Read("Sound/menu.wav"));
    // 44100 / 30 = 1470 samples for each of two channels, so 2940 floats a frame.
    constexpr size_t SamplesAFrame = 44100 / 30 * 2;
    EXPECT_EQ(samples.size() % SamplesAFrame, 0);
    // `wait 1` alone takes 30 frames, and reaching the menu at least one more.
    EXPECT_GE(samples.size(), 31 * SamplesAFrame);
    // The projection only guides the comparison; max returns the sample itself, which may be
    // negative, so abs is needed again below.
    const float loudest = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(loudest), 0.01f) << "the menu's music, fading in, is silent";

    // A failing script keeps what was heard up to the failure.
    EXPECT_EQ(Run("play --record Sound/failed.wav -", "wait 0.5\ntap btnNone"), 1);
    // Half a second is 30 frames of 44100 / 60 = 735 samples in two channels, 44100 floats in all.
    EXPECT_GE(WavSamples(folder.Read("Sound/failed.wav")).size(), 30 * 44100 / 60 * 2);
}

TEST_F(HarnessProgramTest, AShortOccupationIsFoughtToItsEnd) {
    const Value figures = FightToTheEnd("--mode occupy --troops 150");
    // Without a capture the battle would have been decided by kills alone, and the stations of
    // this mode left untested.
    EXPECT_GT(figures.Find("captures")->AsNumber(), 0);
}

TEST_F(HarnessProgramTest, AShortDeathmatchIsFoughtToItsEnd) { FightToTheEnd("--mode tdm --map Depot --troops 15"); }

TEST_F(HarnessProgramTest, AIUnitsFillThePlayersPlacesUnlessToldNotTo) {
    struct Case {
        std::string_view options;
        std::string_view units;
        int blue;
        int red;
    };
    const Case cases[] = {
        {"--mode tdm --map Depot --soldiers 4 --team red", "soldiers", 4, 4},
        {"--mode tdm --map Depot --soldiers 4 --team red --no-stand-in", "soldiers", 4, 3},
        {"--mode tdm --map Depot --soldiers 4 --no-stand-in", "soldiers", 3, 4},
        {"--mode occupy --soldiers 2 --tanks 2 --helis 1", "vehicles", 3, 3},
        {"--mode occupy --soldiers 2 --tanks 2 --helis 1 --no-stand-in", "vehicles", 1, 3},
    };
    for (const Case& c : cases) {
        // One second is enough to count the units and leaves little time to lose any.
        const Value units = Battle(fmt::format("{} --seconds 1", c.options)).At(c.units);
        EXPECT_EQ(units.At("blue").AsNumber(), c.blue) << c.options;
        EXPECT_EQ(units.At("red").AsNumber(), c.red) << c.options;
    }
}

TEST_F(HarnessProgramTest, LookingAtABattleDoesNotChangeIt) {
    // The options apart from the given ones stay fixed, so a different hash can only come from
    // those.
    const auto hash = [&](std::string_view options) {
        const std::string arguments =
            fmt::format("--mode tdm --map Depot --seconds 34 --fps 10 --size 160x90 --quality 1 {}", options);
        return Battle(arguments).Find("hash")->AsString();
    };
    const std::string unseen = hash("");
    EXPECT_EQ(hash("--render --shots pictures"), unseen);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "pictures/0030.png"));
    // Another seed must change the hash, or the equality above would prove nothing.
    EXPECT_NE(hash("--seed 2"), unseen);
}

}  // namespace
}  // namespace Dunvark
