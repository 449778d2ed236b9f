#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// The second store's play-time check, which needs only to be added to a node. This local one never stops play.
class SecondStoreCompliance final : public Component {
public:
    void OnStart() override;
};

}  // namespace Dunvark
