#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Scheduling/Owner.h"
#include "Engine/Scheduling/TimeBase.h"

namespace Dunvark {

/// Seconds by which a moment may be early and still count as reached, lest rounding cost a whole frame.
inline constexpr double DueTolerance = 1e-5;

/// The clock's two readings at one moment.
struct Moment {
    static Moment Now() { return {Time().Now(), Time().UnscaledNow()}; }
    double In(TimeBase base) const { return base == TimeBase::Real ? real : scaled; }

    double scaled;
    double real;
};

/// A piece of scheduled work. Ending one only marks it, so it may end itself while it runs; its list frees it later.
class Job : public Referable {
public:
    explicit Job(Owner owner) : owner_(owner) {}

    const Owner& GetOwner() const { return owner_; }
    void End() { ended_ = true; }

protected:
    bool HasEnded() const { return ended_ || owner_.IsGone(); }

private:
    Owner owner_;
    bool ended_ = false;
};

}  // namespace Dunvark
