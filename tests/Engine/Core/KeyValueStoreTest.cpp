/*
 * Tests a store that keeps records under keys in JSON files below one folder. The fixture gives
 * each test its own temporary folder, which the tests also write to directly to play another
 * program or a damaged disk. A new KeyValueStore on the same path shows what has really reached
 * the disk. The last two tests break a save midway, by a file size limit and by killing a child
 * process, and rely on POSIX calls for it.
 */
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/KeyValueStore.h"
#include "Support/TempDir.h"

namespace Dunvark {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Purse {
    int gold = 0;
    std::string note = "new";

    void DeclareFields(Fields& fields) {
        FIELD(gold);
        FIELD(note);
    }
    bool operator==(const Purse&) const = default;
};

class KeyValueStoreTest : public testing::Test {
protected:
    static constexpr auto File = "Slots/One.json";

    std::string SetAside(int number) const { return dir.Read(File + (".unreadable-" + std::to_string(number))); }

    // Must stay above the store, which is built from its path and destroyed before it.
    TempDir dir;
    KeyValueStore store{dir.Path()};
};

TEST_F(KeyValueStoreTest, KeysAreSavedAndDeletedIndependently) {
    EXPECT_EQ(store.Load<Purse>(File, "Purse"), std::nullopt);
    store.Save(File, "Purse", Purse{7, "金币"});
    store.Save(File, "Volume", 0.9f);
    EXPECT_EQ(KeyValueStore(dir.Path()).Load<Purse>(File, "Purse"), (Purse{7, "金币"}));

    store.DeleteKey(File, "Purse");
    EXPECT_FALSE(store.HasKey(File, "Purse"));
    EXPECT_EQ(store.Load<float>(File, "Volume"), 0.9f);

    // Each of these names the root folder itself or a place outside it; "Slots/.." leads back to
    // the root.
    for (const char* outside : {"", ".", "Slots/..", "../Elsewhere", "/Elsewhere"}) {
        EXPECT_THROW(store.DeleteFolder(outside), std::runtime_error) << outside;
    }
    store.DeleteFolder("Slots");
    EXPECT_EQ(store.Load<float>(File, "Volume"), std::nullopt);
}

TEST_F(KeyValueStoreTest, SeesChangesMadeByOthers) {
    store.Save(File, "Purse", Purse{1, "mine"});
    EXPECT_EQ(store.Load<Purse>(File, "Purse")->gold, 1);
    // The file changes behind the store's back, so an answer remembered from the Save would be
    // wrong. The unknown key is ignored, and the missing note falls back to "new" rather than
    // "mine".
    dir.Write(File, R"({"Purse": {"gold": 2, "retired": true}})");
    EXPECT_EQ(store.Load<Purse>(File, "Purse"), (Purse{2, "new"}));
}

TEST_F(KeyValueStoreTest, EachUnreadableFileFailsTheLoadAndIsKept) {
    const std::vector<std::string> contents{R"({"Purse": {"go)", "\xff\x01garbage", "[1]", R"({"Purse": 3})", ""};
    for (const std::string& content : contents) {
        dir.Write(File, content);
        EXPECT_THAT([&] { store.Load<Purse>(File, "Purse"); }, ThrowsMessage<DataError>(HasSubstr(File)));
        // Saving after the failed load moves the bad content to the next free number, so the five
        // rounds fill numbers 1 to 5.
        store.Save(File, "Purse", Purse{5});
        EXPECT_EQ(store.Load<Purse>(File, "Purse"), Purse{5});
    }
    for (size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(SetAside(i + 1), contents[i]);
}

TEST_F(KeyValueStoreTest, SavingOverABadRecordThatWasNeverLoadedKeepsItAndTheOtherKeys) {
    const std::string content = R"({"Purse": {"gold": "lots"}, "Volume": 0.5})";
    dir.Write(File, content);
    // Nothing was loaded before, so the save itself has to notice that the old gold is text. The
    // second save meets a good record and sets nothing aside.
    store.Save(File, "Purse", Purse{});
    store.Save(File, "Purse", Purse{1});
    EXPECT_EQ(store.Load<float>(File, "Volume"), 0.5f);
    EXPECT_EQ(SetAside(1), content);
    EXPECT_EQ(SetAside(2), "");
}

TEST_F(KeyValueStoreTest, AFullDiskFailsTheSaveAndLeavesThePreviousContent) {
    store.Save(File, "Purse", Purse{1});

    rlimit usual;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // Only the soft limit drops to 16 bytes, less than the record needs; keeping the hard limit
    // allows raising it again.
    const rlimit full{16, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can throw.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(store.Save(File, "Purse", Purse{2}), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(store.Load<Purse>(File, "Purse"), Purse{1});
    // One entry means that the failed save left no partial file beside the real one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "Slots"), {}), 1);
}

TEST_F(KeyValueStoreTest, AKillAtAnyMomentLeavesAWholeRecord) {
    // The note follows from the gold, so 27 goes with 50000 times 'b', and a mix of two saves
    // would show as a mismatch.
    const auto purseOf = [](int gold) { return Purse{gold, std::string(50000, 'a' + gold % 26)}; };
    store.Save(File, "Purse", purseOf(0));
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An exception must end the child here; otherwise it would unwind into the test
            // framework and run the remaining tests a second time.
            [&]() noexcept {
                for (int gold = 1;; ++gold) store.Save(File, "Purse", purseOf(gold));
            }();
        }
        usleep(random() % 10000);
        kill(child, SIGKILL);
        // Waiting makes sure that the child is gone before its file is read.
        waitpid(child, nullptr, 0);
        const Purse purse = KeyValueStore(dir.Path()).Load<Purse>(File, "Purse").value();
        ASSERT_TRUE(purse == purseOf(purse.gold));
    }
}

}  // namespace
}  // namespace Dunvark
