#pragma once

#include "Game/SDK/SdkChannel.h"

namespace Dunvark {

/// Reads "none", "main" or "second", as the command line gives it.
std::optional<SdkChannel> ParseChannel(std::string_view name);

/// Opens the log file and asks for the first scene. Call it once, on a running engine.
void StartGame(SdkChannel channel);

}  // namespace Dunvark
