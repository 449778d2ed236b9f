/*
 * Runs a LogSaver component, logs through the ordinary Log calls and compares the file that it
 * leaves in the Logs~ folder. Start has to come before the entries that are to be saved, while
 * anything that should already be in the folder is written before Start. Errors that a test
 * provokes are collected with TakeErrors.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/MyFramework/Core/LogSaver.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class LogSaverTest : public EngineTest {
protected:
    // The fields go between the braces of the component's JSON, where doubled braces are fmt's
    // escape for single ones. An empty string gives a component without settings.
    Ref<Node> Start(std::string_view fields = "") {
        WriteAsset("Saver.template.json", fmt::format(R"({{"components": {{"LogSaver": {{{}}}}}}})", fields));
        const Ref<Node> node = Instantiate(*Assets().Require<Template>("Saver"));
        RunFrames(1);
        return node;
    }

    // Reads the first file that the folder yields, so it suits only tests where the saver's log is
    // alone there. A name such as Log_2001-02-03-04-05-06.log fits the pattern.
    std::string Written() const {
        const std::filesystem::directory_iterator files(dataDir.Path() / "Logs~");
        EXPECT_THAT(files->path().filename().string(), testing::MatchesRegex("Log_[0-9]{4}(-[0-9]{2}){5}\\.log"));
        return dataDir.Read(files->path());
    }
};

TEST_F(LogSaverTest, WritesTheHeaderEveryKindOfEntryAndAnEnd) {
    const Ref<Node> saver = Start();
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    log.TakeErrors();
    // The file opens with the UTF-8 byte order mark, and the dots around the kinds match the
    // square brackets.
    EXPECT_THAT(Written(), ContainsRegex("^\xEF\xBB\xBF[0-9:]{8} .Log.:\t=+ SystemInfo.*设备UID\t：[^\n]+\n"
                                         "[0-9:]{8} .Log.:\tone\n[0-9:]{8} .Warning.:\ttwo\n"
                                         "[0-9:]{8} .Error.:\tthree\n.ErrorStackTrace.:\t."));
    saver->Destroy();
    RunFrames(1);
    Log::Info("too late");
    EXPECT_THAT(Written(), EndsWith("[Log]:\tSaveLog Close\n"));
}

TEST_F(LogSaverTest, FollowsItsSettings) {
    // With both kinds off, the header and "three" are missing, yet the error's stack trace is
    // still written.
    Start(R"("m_PrintLog": false, "m_PrintError": false, "m_SpaceLineStr": "--")");
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    log.TakeErrors();
    EXPECT_THAT(Written(),
                ContainsRegex("^\xEF\xBB\xBF[0-9:]{8} --\n.Warning.:\ttwo\n[0-9:]{8} --\n.ErrorStackTrace.:\t"));
}

TEST_F(LogSaverTest, DeletesOnlyOldLogs) {
    const auto folder = dataDir.Path() / "Logs~";
    // The ages lie on either side of one day. The old .logx goes as well, while a .txt stays
    // however old it is.
    const std::tuple<const char*, int, bool> files[] = {
        {"a.log", 25, false}, {"b.logx", 25, false}, {"c.txt", 25, true}, {"d.log", 23, true}};
    for (const auto& [name, hoursOld, stays] : files) {
        dataDir.Write(folder / name, "");
        last_write_time(folder / name, std::chrono::file_clock::now() - std::chrono::hours(hoursOld));
    }
    Start();
    for (const auto& [name, hoursOld, stays] : files) EXPECT_EQ(exists(folder / name), stays) << name;
}

TEST_F(LogSaverTest, AFolderThatCannotBeMadeIsReportedOnce) {
    dataDir.Write("Logs~", "a file is in the way");
    Start();
    Log::Info("dropped");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(" LogManager Create LogFile Error :")));
}

TEST_F(LogSaverTest, AFailedWriteLosesOnlyItsOwnEntry) {
    const Ref<LogSaver> saver = Start()->Get<LogSaver>();
    // The default action of SIGXFSZ ends the process; once it is ignored, a write beyond the limit
    // merely fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to zero. Keeping the hard one lets the usual limit be restored
    // afterwards.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    saver->SaveLog({Log::Level::Info, "lost"});
    setrlimit(RLIMIT_FSIZE, &usual);
    Log::Info("kept");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(ContainsRegex("SaveLog Error: .* outLog:.Log.:\tlost")));
    // The error report quotes "lost", so this also shows that the report itself stayed out of the
    // file.
    EXPECT_THAT(Written(), testing::AllOf(EndsWith("kept\n"), Not(HasSubstr("lost"))));
}

TEST_F(LogSaverTest, EntriesFromSeveralThreadsLandWhole) {
    constexpr int Threads = 4;
    constexpr int EntriesEach = 50;
    Start();
    const size_t headerSize = Written().size();
    {
        // The threads join at the end of this block, so all 4 * 50 = 200 entries are logged before
        // the file is read.
        std::array<std::jthread, Threads> writers;
        for (std::jthread& writer : writers) {
            writer = std::jthread([] {
                for (int i = 0; i < EntriesEach; ++i) Log::Info("whole");
            });
        }
    }
    EXPECT_THAT(Written().substr(headerSize),
                testing::MatchesRegex(fmt::format("([0-9:]{{8}} .Log.:\twhole\n){{{}}}", Threads * EntriesEach)));
}

}  // namespace
}  // namespace Dunvark
