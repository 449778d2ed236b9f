#pragma once

#include <optional>

#include "Engine/Character/Sweeping/Surroundings.h"

namespace Dunvark {

struct Footing {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};  ///< of the surface that is stood on, also at its edge
    bool propped = false;  ///< held up by something too steep to step on to
};

/// Moves a capsule through its surroundings.
class CapsuleMover {
public:
    /// `slopeLimit` is in degrees.
    CapsuleMover(const Surroundings& surroundings, float slopeLimit, float stepHeight)
        : surroundings_(surroundings), minGroundY_(std::cos(slopeLimit * Deg2Rad)), stepHeight_(stepHeight) {}

    // Both take from `velocity` what runs into obstacles.
    /// Level motion from ground at `groundHeight`, which follows slopes and steps. Empty when it leaves the ground.
    std::optional<Footing> Walk(StandingCapsule& capsule, Vec3 motion, Vec3& velocity, float groundHeight) const;
    /// Empty unless it ends on the ground.
    std::optional<Footing> Fly(StandingCapsule& capsule, Vec3 motion, Vec3& velocity) const;

    /// Out of shallow overlaps, never through anything else.
    void PushOut(StandingCapsule& capsule) const;
    /// To the nearest open place within `reach`, preferring upwards and never downwards.
    void DigOut(StandingCapsule& capsule, float reach) const;

private:
    enum class Gait { Walking, Flying };

    /// Returns whether something too steep to walk on was in the way.
    bool Slide(StandingCapsule& capsule, Vec3 motion, Vec3& velocity, Gait gait) const;
    /// Goes as far as is free.
    std::optional<Surroundings::Block> Advance(StandingCapsule& capsule, Vec3 motion) const;
    /// Lowers the capsule if there is ground within `depth`.
    std::optional<Footing> Settle(StandingCapsule& capsule, float depth) const;
    std::optional<Footing> FootingAt(const StandingCapsule& capsule, const Surroundings::Block& block) const;
    bool IsWedged(const StandingCapsule& capsule) const;
    bool IsWalkable(Vec3 normal) const { return normal.y >= minGroundY_; }

    const Surroundings& surroundings_;
    float minGroundY_;
    float stepHeight_;
};

}  // namespace Dunvark
