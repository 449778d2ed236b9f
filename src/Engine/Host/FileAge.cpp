#include "Engine/Host/FileAge.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace Dunvark {

bool WasMadeBefore(const std::filesystem::path& file, std::time_t time) {
    struct statx facts {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0) return false;
    // Not every file system knows when a file was made, but one that was written by then was made by then.
    return facts.stx_mtime.tv_sec < time || ((facts.stx_mask & STATX_BTIME) && facts.stx_btime.tv_sec < time);
}

}  // namespace Dunvark
