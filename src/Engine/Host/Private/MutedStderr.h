#pragma once

namespace Dunvark {

/// While one lives, the standard error stream goes nowhere. System libraries complain there at length while they look
/// for a device, and the player is better served by our one line.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int saved_;
};

}  // namespace Dunvark
