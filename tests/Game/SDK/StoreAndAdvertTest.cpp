/*
 * Drives the store sign-in and the rewarded adverts through taps and simulated time. The store
 * tests steer the game with two files in the data folder: services.json sets the answer of the
 * compliance check and LocalStore.json holds the remembered sign-in. They then look at the scene
 * that was reached and at whether the login button is there. The advert tests ask ADSdkMgr for a
 * video and add up what its callbacks pay.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/ServiceSettings.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/WidgetTest.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/SDK/MainStoreChannel.h"
#include "Game/StartGame.h"

namespace Dunvark {
namespace {

using testing::HasSubstr;

class StoreTest : public WidgetTest {
protected:
    void Start() {
        StartGame(SdkChannel::MainStore);
        RunSeconds(1);
    }
    void SignIn() {
        Tap("StoreLoginBtn");
        Tap("btnSignInConfirm");
        RunSeconds(1);
    }
    // Replaces the whole of services.json, so other settings written earlier are gone.
    void Answer(int code) { dataDir.Write("services.json", fmt::format(R"({{"complianceCode": {}}})", code)); }
    void Remember() { dataDir.Write("LocalStore.json", R"({"Account": {"signedIn": true}})"); }
};

TEST_F(StoreTest, ASignInIsRememberedAndCheckedWithoutTheButton) {
    Start();
    SignIn();
    EXPECT_EQ(Scenes().CurrentName(), "Launcher");
    EXPECT_THAT(dataDir.Read("LocalStore.json"), HasSubstr("true"));
    // The flag is static and keeps its value across scene loads, so both cases are set by hand:
    // the check already done, and still to do.
    for (const bool checked : {true, false}) {
        MainStoreChannel::hasCheckedCompliance = checked;
        Scenes().Load("SdkInit");
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            // Looks in each frame, since a button that only flashed up would be missed by one look
            // at the end.
            ASSERT_FALSE(world.Find("StoreLoginBtn"));
        }
        EXPECT_EQ(Scenes().CurrentName(), "Launcher");
    }
    // Going through SdkInit again must not leave a second advert node behind.
    EXPECT_EQ(world.FindAll("RewardAd").size(), 1u);
}

// All six codes stay in SdkInit, so the button and the stored flag are what tells them apart. Only
// 500 lets the player through to the Launcher.
TEST_F(StoreTest, OnlyTheLogOutCodesBringTheButtonBack) {
    Remember();
    Answer(1100);
    Start();
    for (const auto& [code, logsOut] :
         {std::pair{1100, false}, {1200, false}, {7, false}, {1000, true}, {1001, true}, {9002, true}}) {
        SCOPED_TRACE(code);
        Remember();
        Answer(code);
        // A code that logs out leaves the button showing, so the next round signs in again first.
        if (world.Find("StoreLoginBtn")) SignIn();
        Scenes().Load("SdkInit");
        RunSeconds(1);
        EXPECT_EQ(Scenes().CurrentName(), "SdkInit");
        EXPECT_EQ(static_cast<bool>(world.Find("StoreLoginBtn")), logsOut);
        EXPECT_THAT(dataDir.Read("LocalStore.json"), HasSubstr(logsOut ? "false" : "true"));
    }
    Answer(500);
    SignIn();
    EXPECT_EQ(Scenes().CurrentName(), "Launcher");
}

TEST_F(StoreTest, BrokenSettingsAreIgnoredWithoutQuotingTheToken) {
    // The text breaks off inside the token. The 1 before the break is dropped too, and the code
    // falls back to 500.
    dataDir.Write("services.json", R"({"complianceCode": 1, "storeClientToken": "Secret)");
    EXPECT_EQ(ServiceSettings::Read().complianceCode, 500);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::Not(HasSubstr("Secret"))));
}

TEST_F(StoreTest, TheServicesHearEverySettingAndLogNoSecret) {
    dataDir.Write("services.json", R"({"storeClientId": "secretid", "storeClientToken": "SecretToken",
        "advertAppId": "SecretApp", "rewardedSlotId": "SecretSlot", "advertMediationConfig": "SecretConfig"})");
    std::vector<std::string> lines;
    // Subscribed before Start so that the lines logged during start-up are caught as well.
    const Log::Subscription listening([&](const Log::Entry& entry) { lines.emplace_back(entry.message); });
    Start();
    ADSdkMgr::Instance().ShowVideoAd([] {});
    RunSeconds(1);

    const auto said = [&](std::string_view text) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
    };
    for (const char* setting :
         {"token given", "logging off", "region CN", "language zh-Hans", "account switch shown", "age range not used",
          "app name Dunvark", "mediation on", "mediation configuration given", "position 39.4, 115.7", "motion_info=1",
          "bum_limit_personal_cpus=0", "installUninstallListen=1", "programmatic recommendation off", "slot id given",
          "x 777", "bid notices on", "ready: true"}) {
        EXPECT_TRUE(said(setting)) << setting;
    }
    // Each secret above contains "ecret", whether it begins with a capital or not, so one search
    // covers them all.
    EXPECT_FALSE(said("ecret"));
}

class AdvertTest : public WidgetTest {
protected:
    void Request(int reward) {
        ADSdkMgr::Instance().ShowVideoAd([this, reward] { paid += reward; });
    }

    int paid = 0;
};

// The second request replaces the first, so 10 is paid and not 11. Nothing is paid after 5 s, with
// the advert still up; by 12 s it has paid and gone, though the time scale is 0 and the scene has
// changed.
TEST_F(AdvertTest, PaysTheLatestRequestOnceWhilePausedAndAcrossScenes) {
    Time().SetScale(0);
    Request(1);
    Request(10);
    EXPECT_EQ(world.FindAll("OffsetText").size(), 1u);
    RunSeconds(1);
    Scenes().Load("Launcher");
    RunSeconds(4);
    EXPECT_EQ(world.FindAll("LocalAdvert").size(), 1u);
    EXPECT_EQ(paid, 0);
    RunSeconds(7);
    EXPECT_EQ(paid, 10);
    EXPECT_FALSE(world.Find("LocalAdvert"));
}

TEST_F(AdvertTest, ClosingEarlyPaysNothingAndTheTimerLoadsTheNext) {
    Request(1);
    RunSeconds(3);
    Tap("Frame/Close");
    // Long enough for the timer to load another advert, so the next request shows it at once,
    // without the OffsetText.
    RunSeconds(60);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(world.Find("LocalAdvert"));

    Request(10);
    EXPECT_TRUE(world.Find("LocalAdvert"));
    EXPECT_FALSE(world.Find("OffsetText"));
    RunSeconds(6);
    EXPECT_EQ(paid, 10);
}

}  // namespace
}  // namespace Dunvark
