#pragma once

#include "Engine/Host/AdvertService.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Text;

/// Keeps at most one rewarded advert loaded, shows it and pays its reward.
class Example final : public Component {
public:
    static constexpr bool useMediation = true;

    Ref<Text> information;  ///< holds the last reward message
    std::function<void()> OnVedioFinishRewardsCb;
    bool ShowAdLoadedOnLoaded = false;
    bool CanLoadAdByPlayer = true;
    std::shared_ptr<RewardedAdvert> rewardAd;

    void OnCreate() override;
    void OnStart() override;

    void LoadRewardAd();
    void LoadMediationRewardAd() { LoadRewardAd(); }
    void ShowRewardAd();
    void ShowMediationRewardAd() { ShowRewardAd(); }
    void AutoLoadRewardAdOnTime();
    void CheckShowAdOnLoaded();

private:
    void OnReward(bool valid, const std::string& message);

    std::string slotId_;
};

}  // namespace Dunvark
