#pragma once

#include "Engine/Host/AdvertService.h"

namespace Dunvark {

/// Stands in for an advert network: every advert is a panel that counts five seconds down, pays and closes.
class LocalAdverts final : public AdvertService {
public:
    void Start(const std::string& appId, bool /*useMediation*/) override { started_ = !appId.empty(); }
    void LoadRewarded(const std::string& slotId, Owner owner, std::function<void(const LoadResult&)> done) override;

private:
    bool started_ = false;
};

}  // namespace Dunvark
