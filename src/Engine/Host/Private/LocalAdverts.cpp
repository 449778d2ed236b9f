/*
 * Answers the calls of an advert service from timers instead of a network. Initialise notes
 * whether an app id was given, Start turns that into the started flag, and LoadRewarded hands out
 * an advert when that flag is set and the slot has an id. Showing the advert opens a panel that
 * ends in one of two ways: its timer runs out and pays the reward, or the Close button ends it
 * without one.
 */
#include "Engine/Host/Private/LocalAdverts.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Host/Private/HostPanels.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {
namespace {

constexpr float LoadSeconds = 0.3f;
constexpr float AdvertSeconds = 5;
constexpr int MissingIdError = 1;

// The countdown rounds up: after 1.2 seconds 3.8 are left, so it shows 4 and the bar is filled to
// 0.24. The clamp to zero keeps a tick past the fifth second from showing a negative number.
void ShowProgress(Node& panel, float seconds) {
    const int left = static_cast<int>(std::ceil(std::max(AdvertSeconds - seconds, 0.0f)));
    panel.FindDescendant("Countdown")->Get<Text>()->text = std::to_string(left);
    panel.FindDescendant("Fill")->Get<Image>()->SetFillAmount(seconds / AdvertSeconds);
}

class LocalAdvert final : public RewardedAdvert {
public:
    void Show(Owner owner, Listener listener) override {
        // An advert shows once. A second call opens no panel and tells its listener nothing.
        if (std::exchange(shown_, true)) return;
        Node& panel = OpenHostPanel("LocalAdvert");
        // The panel outlives scene changes, so the owner may be gone by the time it ends, and then
        // nobody is told. Otherwise the reward comes first and the closing second, and an advert
        // that was cut short brings the closing alone.
        const auto tell = [owner, listener](bool watched) {
            if (owner.IsGone()) return;
            if (watched) owner.Guard([&] { listener.onReward(true, "广告观看完成，奖励已发放"); });
            listener.onClosed();
        };
        const auto finish = [&panel, tell] {
            CloseHostPanel(panel);
            tell(true);
        };
        // The timer belongs to the panel and not to the owner, so the panel still counts down and
        // closes when the owner has gone.
        const TimerHandle playing = After(panel, AdvertSeconds, finish, TimeBase::Real);
        playing.OnTick([&panel](float seconds) { ShowProgress(panel, seconds); });
        // The panel is already closed when this runs. Cancelling the timer keeps `finish` from
        // paying a reward for an advert that was cut short.
        CloseHostPanelOnTap(panel, "Close", [playing, tell] {
            playing.Cancel();
            tell(false);
        });
    }

private:
    bool shown_ = false;
};

const char* GivenOrMissing(const std::string& secret) { return secret.empty() ? "missing" : "given"; }
const char* OnOrOff(bool on) { return on ? "on" : "off"; }

std::string Listed(const AdvertService::Entries& entries) {
    std::string text;
    // Entries are parted by a space, which the first goes without: a=1 and b=2 become "{a=1 b=2}",
    // and no entries become "{}".
    for (const auto& [key, value] : entries) text += fmt::format("{}{}={}", text.empty() ? "" : " ", key, value);
    return "{" + text + "}";
}

}  // namespace

void LocalAdverts::Initialise(const Settings& settings, Owner owner, Ready done) {
    const Privacy& privacy = settings.privacy;
    Log::Info(
        "local adverts set up, without a network: app id {}, app name {}, mediation {}, debug {}, user segment "
        "{}, mediation configuration {}, location {}, phone state {}, position {}, {}, user privacy {}, "
        "device id {}, personal advert limit {}, programmatic recommendation {}, age group {}, paid {}, "
        "title bar theme {}, keywords \"{}\"",
        GivenOrMissing(settings.appId), settings.appName, OnOrOff(settings.useMediation), OnOrOff(settings.debug),
        Listed(settings.userSegment), GivenOrMissing(settings.mediationConfig), OnOrOff(privacy.useLocation),
        OnOrOff(privacy.usePhoneState), privacy.latitude, privacy.longitude, Listed(privacy.userPrivacy),
        OnOrOff(privacy.useDeviceId), OnOrOff(privacy.limitPersonalAds), OnOrOff(privacy.programmaticRecommendation),
        settings.ageGroup, settings.paid ? "yes" : "no", settings.titleBarTheme, settings.keywords);
    hasAppId_ = !settings.appId.empty();
    const auto answer = [this, done] { done(hasAppId_, hasAppId_ ? "set up" : "no app id is set"); };
    After(owner, 0, answer, TimeBase::Real);
}

void LocalAdverts::Start(Owner owner, Ready done) {
    // Needs Initialise first: until an app id has been given this stays false, and LoadRewarded
    // answers with an error.
    started_ = hasAppId_;
    const auto answer = [this, done] { done(started_, started_ ? "started" : "not set up"); };
    After(owner, 0, answer, TimeBase::Real);
}

void LocalAdverts::LoadRewarded(const RewardedSlot& slot, Owner owner, std::function<void(const LoadResult&)> done) {
    Log::Info(
        "local advert requested: slot id {}, user id {}, orientation {}, reward \"{}\" x {}, media extra \"{}\", "
        "mediation extras {}, scenario {}, bid notices {}",
        GivenOrMissing(slot.slotId), slot.userId, slot.orientation, slot.rewardName, slot.rewardAmount, slot.mediaExtra,
        Listed(slot.mediationExtras), slot.scenarioId, OnOrOff(slot.notifyBids));
    // `slot` is the caller's and may be gone when the timer fires, so what is needed of it is
    // taken now. `started_` is read when the answer is due, so a Start within those 0.3 seconds
    // still counts.
    const auto answer = [this, hasSlot = !slot.slotId.empty(), done = std::move(done)] {
        if (started_ && hasSlot) {
            done({.advert = std::make_shared<LocalAdvert>()});
        } else {
            done({.errorCode = MissingIdError, .errorMessage = "no app id or slot id is set"});
        }
    };
    After(owner, LoadSeconds, answer, TimeBase::Real);
}

}  // namespace Dunvark
