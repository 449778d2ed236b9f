/*
 * Shows a rewarded ad if one is loaded; otherwise it requests one and refuses further requests for
 * two seconds.
 */
#include "Game/SDK/ADSdkMgr.h"

#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/SDK/Example.h"

namespace Dunvark {
namespace {

constexpr float RequestBlockSeconds = 2;

}  // namespace

void ADSdkMgr::AddRewardAdMono() {
    // The node outlives scene changes, so one instance serves later calls too.
    if (RewardAdMono) return;
    Node& node = CurrentWorld().Create("RewardAd");
    node.SurviveSceneChanges();
    RewardAdMono = node.Add<Example>();
}

void ADSdkMgr::ShowVideoAd(std::function<void()> onWatchAdCompleteCb, bool isMediation) {
    AddRewardAdMono();
    Example& ad = *RewardAdMono;
    // Stored before the checks below, so the latest caller's callback replaces the earlier one
    // even when no new request is made.
    ad.OnVedioFinishRewardsCb = std::move(onWatchAdCompleteCb);
    if (ad.rewardAd) return isMediation ? ad.ShowMediationRewardAd() : ad.ShowRewardAd();
    if (!ad.CanLoadAdByPlayer) return;

    UIMgr::Instance().Toast("广告加载中, 若播放失败2秒后再试");
    ad.ShowAdLoadedOnLoaded = true;
    isMediation ? ad.LoadMediationRewardAd() : ad.LoadRewardAd();
    ad.CanLoadAdByPlayer = false;
    const auto unblock = [&ad] { ad.CanLoadAdByPlayer = true; };
    // Counts real time, so a paused or slowed game does not prolong the block.
    After(ad, RequestBlockSeconds, unblock, TimeBase::Real);
}

}  // namespace Dunvark
