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

}  // namespace

REGISTER_COMPONENT(Example);

void Example::OnCreate() {
    slotId_ = ServiceSettings::Read().rewardedSlotId;
    information = Instantiate(*Assets().Require<Template>("Prefabs/UI/Items/ADText"), &GetNode())->Get<Text>();
}

void Example::OnStart() {
    Adverts().Start(ServiceSettings::Read().advertAppId, useMediation);
    AutoLoadRewardAdOnTime();
}

void Example::AutoLoadRewardAdOnTime() {
    const auto refill = [this] {
        if (!rewardAd) LoadRewardAd();
    };
    Every(*this, AutoLoadSeconds, refill, TimeBase::Real);
}

void Example::LoadRewardAd() {
    rewardAd.reset();
    Adverts().LoadRewarded(slotId_, *this, [this](const AdvertService::LoadResult& result) {
        if (!result.advert) return Log::Error("cannot load an advert: {} {}", result.errorCode, result.errorMessage);
        // The timer's load and the player's may overlap, and the first may be on the screen by now.
        if (!rewardAd) rewardAd = result.advert;
        CheckShowAdOnLoaded();
    });
}

void Example::CheckShowAdOnLoaded() {
    if (std::exchange(ShowAdLoadedOnLoaded, false)) ShowRewardAd();
}

void Example::ShowRewardAd() {
    if (!rewardAd) return Log::Error("load an advert before showing it");
    rewardAd->Show(*this,
                   {.onReward = std::bind_front(&Example::OnReward, this), .onClosed = [this] { rewardAd.reset(); }});
}

void Example::OnReward(bool valid, const std::string& message) {
    Log::Info("advert reward, valid: {}, {}", valid, message);
    if (information) information->text = message;
    // A copy, as the action may make the next request.
    if (const std::function<void()> pay = OnVedioFinishRewardsCb; valid && pay) pay();
}

}  // namespace Dunvark
