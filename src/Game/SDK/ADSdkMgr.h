#pragma once

#include <functional>

#include "Engine/Core/Ref.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class Example;

/// The screens' way to rewarded adverts.
class ADSdkMgr : public SingletonBase<ADSdkMgr> {
public:
    Ref<Example> RewardAdMono;

    /// Makes the advert component, once; it survives scene changes.
    void AddRewardAdMono();
    /// The action runs only for an advert that is watched to the end, perhaps after its screen has gone: capture a
    /// Ref, not `this`. A later request replaces it.
    void ShowVideoAd(std::function<void()> onWatchAdCompleteCb, bool isMediation = true);
};

}  // namespace Dunvark
