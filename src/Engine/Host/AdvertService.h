#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scheduling/Owner.h"

namespace Dunvark {

/// A loaded video, good for one showing.
class RewardedAdvert {
public:
    struct Listener {
        std::function<void(bool valid, const std::string& message)> onReward;
        /// Last of all, with or without a reward.
        std::function<void()> onClosed;
    };

    virtual ~RewardedAdvert() = default;

    /// Only the first call does anything.
    virtual void Show(Owner owner, Listener listener) = 0;
};

/// An advert network. Answers come in a later frame, on the main thread, and only while their owner lives.
class AdvertService {
public:
    struct LoadResult {
        std::shared_ptr<RewardedAdvert> advert{};  ///< null after an error
        int errorCode = 0;
        std::string errorMessage{};
    };

    virtual ~AdvertService() = default;

    virtual void Start(const std::string& appId, bool useMediation) = 0;
    virtual void LoadRewarded(const std::string& slotId, Owner owner, std::function<void(const LoadResult&)> done) = 0;
};

/// The running engine's advert network.
AdvertService& Adverts();

}  // namespace Dunvark
