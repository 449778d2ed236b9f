#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Game/SDK/SdkChannel.h"

namespace Dunvark {

/// The first scene's script: goes on to the launcher, by way of the store where the channel asks for that.
class SdkInit final : public Component {
public:
    static constexpr std::string_view LoginButtonPath = "Root/SafeArea/StoreLoginBtn";
    /// Chosen when the program starts.
    static inline SdkChannel CurSdkChannel = SdkChannel::None;

    void OnCreate() override;
};

}  // namespace Dunvark
