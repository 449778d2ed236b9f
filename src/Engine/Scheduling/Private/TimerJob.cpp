#include "Engine/Scheduling/Private/TimerJob.h"

#include <algorithm>

namespace Dunvark {

TimerJob::TimerJob(Owner owner, TimerSettings settings)
    : Job(owner), periodStart_(Moment::Now().In(settings.base)), settings_(std::move(settings)) {
    settings_.seconds = std::max(0.0f, settings_.seconds);
}

void TimerJob::Advance(Moment now) {
    const double time = now.In(settings_.base);
    const double elapsed = time - periodStart_;
    if (tick_) GetOwner().Guard([&] { tick_(std::min(static_cast<float>(elapsed), settings_.seconds)); });
    if (elapsed + DueTolerance < settings_.seconds || !IsLive()) return;

    if (settings_.repeats) {
        // Carrying the excess over keeps the beat; capping it at one period prevents a burst after slow frames.
        periodStart_ = std::max(periodStart_ + settings_.seconds, time - settings_.seconds);
    } else {
        End();
    }
    if (settings_.callback) GetOwner().Guard(settings_.callback);
}

}  // namespace Dunvark
