#pragma once

#include <string>

namespace Dunvark {

/// What the machine says of itself. A fact that it keeps back reads "Unknown", or zero.
struct DeviceFacts {
    std::string operatingSystem;
    std::string type;
    std::string name;
    std::string processor;
    int memoryMb = 0;
    std::string graphicsName;
    std::string graphicsVersion;
    std::string graphicsInterface;
    int graphicsMemoryMb = 0;
    /// The same on every run, and of no use to another program.
    std::string uniqueId;
};

/// The graphics facts are known only once Screen() has a context.
DeviceFacts ReadDeviceFacts();

/// Whether any network link but the loopback is up.
bool IsNetworkReachable();

}  // namespace Dunvark
