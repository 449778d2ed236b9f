/*
 * Points standard error at `/dev/null` and later puts the saved descriptor back. Where no copy
 * could be saved, both steps are skipped.
 */
#include "Engine/Host/Private/MutedStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace Dunvark {

MutedStderr::MutedStderr() : saved_(dup(STDERR_FILENO)) {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace Dunvark
