#pragma once

#include "Engine/Host/AdvertService.h"

namespace Dunvark {

/// Stands in for an advert network: every advert is a panel that counts five seconds down, pays and closes.
class LocalAdverts final : public AdvertService {
public:
    /// Logs what it was given, but no secret.
    void Initialise(const Settings& settings, Owner owner, Ready done) override;
    void Start(Owner owner, Ready done) override;
    void LoadRewarded(const RewardedSlot& slot, Owner owner, std::function<void(const LoadResult&)> done) override;

private:
    bool hasAppId_ = false;
    bool started_ = false;
};

}  // namespace Dunvark
