#pragma once

#include <ctime>
#include <filesystem>

namespace Dunvark {

/// False for a file that cannot be examined.
bool WasMadeBefore(const std::filesystem::path& file, std::time_t time);

}  // namespace Dunvark
