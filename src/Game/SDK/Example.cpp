/*
 * Sets up and starts the advert network, then keeps one rewarded advert in stock and pays out once
 * it has been watched. A load, whether from the timer or from a caller, fills rewardAd; showing
 * needs it filled, and closing the advert empties it, so that a later timer tick fetches another.
 * A caller who wants to see an advert as soon as it arrives sets ShowAdLoadedOnLoaded and then
 * loads.
 */
#include "Game/SDK/Example.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/ServiceSettings.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {
namespace {

constexpr float AutoLoadSeconds = 60;
/// The same for every player: the game has no accounts of its own.
constexpr std::string_view RewardUserId = "dunvark-player";
// Only told to the network: what the player receives is decided by OnVedioFinishRewardsCb.
constexpr int RewardAmount = 777;

AdvertService::Settings AdvertSettings(const ServiceSettings& services) {
    return {.appId = services.advertAppId,
            .appName = "Dunvark",
            .useMediation = Example::useMediation,
            .debug = false,
            .userSegment = {{"user_value_group", "default"}},
            .mediationConfig = services.advertMediationConfig,
            .privacy = {.useLocation = false,
                        .usePhoneState = false,
                        .latitude = 39.4,
                        .longitude = 115.7,
                        .userPrivacy = {{"motion_info", "1"},
                                        {"bum_limit_personal_cpus", "0"},
                                        {"installUninstallListen", "1"}},
                        .useDeviceId = false,
                        .limitPersonalAds = false,
                        .programmaticRecommendation = false},
            .ageGroup = 0,
            .paid = false,
            .titleBarTheme = 0,
            .keywords = ""};
}

void LogReadiness(std::string_view step, bool ready, const std::string& message) {
    Log::Info("advert network {}: {}, ready: {}", step, message, ready);
}

}  // namespace

REGISTER_COMPONENT(Example);

void Example::OnCreate() {
    // Must be set before a reward can arrive: OnReward compares against it, and a default id
    // matches no running thread.
    MainThreadId = std::this_thread::get_id();
    slotId_ = ServiceSettings::Read().rewardedSlotId;
    information = Instantiate(*Assets().Require<Template>("Prefabs/UI/Items/ADText"), &GetNode())->Get<Text>();
}

void Example::OnStart() {
    Adverts().Initialise(AdvertSettings(ServiceSettings::Read()), *this, std::bind_front(LogReadiness, "set up"));
    Adverts().Start(*this, std::bind_front(LogReadiness, "start"));
    AutoLoadRewardAdOnTime();
}

void Example::AutoLoadRewardAdOnTime() {
    // Asks only whether the stock is empty, so a failed load is tried again at the next tick,
    // while an advert on the screen, still held, stops a refill.
    const auto refill = [this] {
        if (!rewardAd) LoadRewardAd();
    };
    Every(*this, AutoLoadSeconds, refill, TimeBase::Real);
}

void Example::LoadReward() {
    // The stock stays empty until the result comes, so a timer tick in between starts a second
    // load.
    rewardAd.reset();
    const AdvertService::RewardedSlot slot{.slotId = slotId_,
                                           .userId = std::string(RewardUserId),
                                           .orientation = 0,
                                           .rewardName = "",
                                           .rewardAmount = RewardAmount,
                                           .mediaExtra = "media_extra",
                                           .mediationExtras = {{"scenario", "reward_video"}},
                                           .scenarioId = "reward_video",
                                           .notifyBids = true};
    Adverts().LoadRewarded(slot, *this, [this](const AdvertService::LoadResult& result) {
        // A failure returns before ShowAdLoadedOnLoaded is looked at, so the wish to show stands
        // until a load succeeds.
        if (!result.advert) return Log::Error("cannot load an advert: {} {}", result.errorCode, result.errorMessage);
        // The timer's load and the player's may overlap, and the first may be on the screen by now.
        if (!rewardAd) rewardAd = result.advert;
        CheckShowAdOnLoaded();
    });
}

void Example::CheckShowAdOnLoaded() {
    // The flag is cleared before showing, so one request shows one advert and later refills stay
    // in stock.
    if (std::exchange(ShowAdLoadedOnLoaded, false)) ShowRewardAd();
}

void Example::ShowReward() {
    if (!rewardAd) return Log::Error("load an advert before showing it");
    // rewardAd is kept while the advert plays and let go only on closing.
    rewardAd->Show(*this,
                   {.onReward = std::bind_front(&Example::OnReward, this), .onClosed = [this] { rewardAd.reset(); }});
}

void Example::OnReward(bool valid, const std::string& message) {
    Log::Info("advert reward, valid: {}, {}", valid, message);
    // Off the main thread the reward is logged and then dropped: neither the label nor the action
    // is touched.
    if (std::this_thread::get_id() != MainThreadId) return;
    if (information) information->text = message;
    // A copy, as the action may make the next request.
    if (const std::function<void()> pay = OnVedioFinishRewardsCb; valid && pay) pay();
}

}  // namespace Dunvark
