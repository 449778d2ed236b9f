#include "Support/FirstState.h"

#include <vector>

namespace Dunvark::FirstState {
namespace {

/// Made on first use, since it is filled from the initializers of other files' statics.
std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

}  // namespace

bool Add(std::function<void()> restore) {
    Restorers().push_back(std::move(restore));
    return true;
}

void Restore() {
    for (const auto& restore : Restorers()) restore();
}

}  // namespace Dunvark::FirstState
