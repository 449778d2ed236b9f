#pragma once

#include <thread>

#include "Engine/Host/AdvertService.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Text;

/// Keeps at most one rewarded advert loaded, shows it and pays its reward.
class Example final : public Component {
public:
    static constexpr bool useMediation = true;
    /// A reward is paid only on this thread, the one that made the component.
    static inline std::thread::id MainThreadId;

    Ref<Text> information;  ///< holds the last reward message
    std::function<void()> OnVedioFinishRewardsCb;
    bool ShowAdLoadedOnLoaded = false;
    bool CanLoadAdByPlayer = true;
    std::shared_ptr<RewardedAdvert> rewardAd;

    void OnCreate() override;
    void OnStart() override;

    void LoadRewardAd() { LoadReward(); }
    void LoadMediationRewardAd() { LoadReward(); }
    void ShowRewardAd() { ShowReward(); }
    void ShowMediationRewardAd() { ShowReward(); }
    void AutoLoadRewardAdOnTime();
    void CheckShowAdOnLoaded();

private:
    void LoadReward();
    void ShowReward();
    void OnReward(bool valid, const std::string& message);

    std::string slotId_;
};

}  // namespace Dunvark
