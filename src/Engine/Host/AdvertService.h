#pragma once

#include <functional>
#include <map>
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

    using Entries = std::map<std::string, std::string>;

    /// What the network may learn of the player and his device.
    struct Privacy {
        bool useLocation = false;
        bool usePhoneState = false;
        double latitude = 0;  ///< degrees, told in place of the device's own
        double longitude = 0;
        Entries userPrivacy;  ///< passed as they stand
        bool useDeviceId = false;
        bool limitPersonalAds = false;
        bool programmaticRecommendation = false;
    };

    struct Settings {
        std::string appId;  ///< a secret
        std::string appName;
        bool useMediation = false;
        bool debug = false;
        Entries userSegment;          ///< for the mediation
        std::string mediationConfig;  ///< the mediation's own configuration text, a secret
        Privacy privacy;
        int ageGroup = 0;
        bool paid = false;
        int titleBarTheme = 0;
        std::string keywords;
    };

    /// A place in the game that shows rewarded adverts.
    struct RewardedSlot {
        std::string slotId;  ///< a secret
        std::string userId;
        int orientation = 0;
        std::string rewardName;
        int rewardAmount = 0;
        std::string mediaExtra;  ///< handed back with the reward
        Entries mediationExtras;
        std::string scenarioId;
        bool notifyBids = false;
    };

    /// Whether the network is ready, and what it says.
    using Ready = std::function<void(bool ready, const std::string& message)>;

    virtual ~AdvertService() = default;

    virtual void Initialise(const Settings& settings, Owner owner, Ready done) = 0;
    virtual void Start(Owner owner, Ready done) = 0;
    virtual void LoadRewarded(const RewardedSlot& slot, Owner owner, std::function<void(const LoadResult&)> done) = 0;
};

/// The running engine's advert network.
AdvertService& Adverts();

}  // namespace Dunvark
