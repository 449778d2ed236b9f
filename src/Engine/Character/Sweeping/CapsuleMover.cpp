#include "Engine/Character/Sweeping/CapsuleMover.h"

namespace Dunvark {
namespace {

constexpr float Skin = Surroundings::Skin;
constexpr int MaxSlides = 5;
constexpr int MaxPushes = 4;
constexpr float LandingDepth = 2 * Skin;
/// m; the top of an edge is looked for this far in from it.
constexpr float EdgeInset = 0.02f;
/// m; a step must gain this much over sliding along it.
constexpr float MinStepGain = 1e-3f;
constexpr float WedgeProbe = 0.2f;  // m
constexpr float DigStride = 0.1f;   // m
constexpr int DigHeadings = 8;
/// A way out to the side counts as this many times as long as one upwards.
constexpr float SidewaysCost = 2;

/// Removes what runs into the plane. If that would run into the plane met before, only their crease is left.
Vec3 Clip(Vec3 v, Vec3 normal, Vec3 earlier) {
    if (Dot(v, normal) >= 0) return v;
    const Vec3 along = ProjectOnPlane(v, normal);
    return Dot(along, earlier) < -TinyLength ? Project(v, Normalized(Cross(normal, earlier))) : along;
}

}  // namespace

std::optional<Footing> CapsuleMover::Walk(StandingCapsule& capsule, Vec3 motion, Vec3& velocity,
                                          float groundHeight) const {
    StandingCapsule stepper = capsule;
    Vec3 stepperVelocity = velocity;
    if (Slide(capsule, motion, velocity, Gait::Walking)) {
        const float startHeight = stepper.feet.y;
        Advance(stepper, Axis::Up * stepHeight_);
        Slide(stepper, motion, stepperVelocity, Gait::Walking);
        const auto footing = Settle(stepper, stepper.feet.y - startHeight + LandingDepth);
        const float gain = Dot(stepper.feet - capsule.feet, Normalized(motion));
        if (footing && !footing->propped && footing->point.y <= groundHeight + stepHeight_ && gain > MinStepGain) {
            capsule = stepper;
            velocity = stepperVelocity;
            return footing;
        }
    }
    return Settle(capsule, stepHeight_ + LandingDepth);
}

std::optional<Footing> CapsuleMover::Fly(StandingCapsule& capsule, Vec3 motion, Vec3& velocity) const {
    const StandingCapsule start = capsule;
    const Vec3 startVelocity = velocity;
    Slide(capsule, motion, velocity, Gait::Flying);
    if (motion.y > 0) return {};
    const auto footing = Settle(capsule, LandingDepth);
    // A fall on to a slope must not turn into a skid down it.
    if (footing) {
        StandingCapsule level = start;
        velocity = Flat(startVelocity);
        Slide(level, Flat(motion), velocity, Gait::Walking);
    }
    return footing;
}

void CapsuleMover::PushOut(StandingCapsule& capsule) const {
    for (int i = 0; i < MaxPushes; ++i) {
        const auto push = surroundings_.DeepestPush(capsule);
        if (!push) return;
        Vec3 velocity{0};
        Slide(capsule, *push, velocity, Gait::Flying);
    }
}

void CapsuleMover::DigOut(StandingCapsule& capsule, float reach) const {
    for (float distance = DigStride; distance <= reach; distance += DigStride) {
        for (int heading = 0; heading <= DigHeadings; ++heading) {
            const Quat turn = AngleAxis(360.0f * static_cast<float>(heading) / DigHeadings, Axis::Up);
            const Vec3 motion = distance * (heading == 0 ? Axis::Up : turn * Axis::Forward / SidewaysCost);
            if (!surroundings_.IsWayOut(capsule, motion)) continue;
            capsule.feet += motion;
            return;
        }
    }
}

bool CapsuleMover::Slide(StandingCapsule& capsule, Vec3 motion, Vec3& velocity, Gait gait) const {
    bool metWall = false;
    Vec3 earlier{0};
    for (int i = 0; i < MaxSlides && Length(motion) > TinyLength; ++i) {
        const auto block = Advance(capsule, motion);
        if (!block) break;
        motion *= 1 - block->travel / Length(motion);
        Vec3 normal = block->normal;
        if (gait == Gait::Walking) {
            motion = Flat(motion);
            if (IsWalkable(normal)) {
                motion.y = -Dot(motion, normal) / normal.y;
                continue;
            }
            // Whatever its lean, it stops a walker as an upright wall would.
            normal = Normalized(Flat(normal));
            metWall = true;
        }
        motion = Clip(motion, normal, earlier);
        velocity = Clip(velocity, normal, earlier);
        earlier = normal;
    }
    return metWall;
}

std::optional<Surroundings::Block> CapsuleMover::Advance(StandingCapsule& capsule, Vec3 motion) const {
    const auto block = surroundings_.Sweep(capsule, motion);
    capsule.feet += block ? Normalized(motion) * block->travel : motion;
    return block;
}

std::optional<Footing> CapsuleMover::Settle(StandingCapsule& capsule, float depth) const {
    StandingCapsule lowered = capsule;
    const auto block = Advance(lowered, -Axis::Up * depth);
    if (!block) return {};
    const auto footing = FootingAt(lowered, *block);
    if (footing) capsule = lowered;
    return footing;
}

std::optional<Footing> CapsuleMover::FootingAt(const StandingCapsule& capsule, const Surroundings::Block& block) const {
    const Vec3 overEdge = block.point - Normalized(Flat(block.normal)) * EdgeInset + Axis::Up * (2 * EdgeInset);
    const auto top = surroundings_.SurfaceBelow(overEdge, 4 * EdgeInset);
    const bool walkableTop = top && IsWalkable(*top);
    if (IsWalkable(block.normal)) return Footing{block.point, walkableTop ? *top : Axis::Up};

    // The capsule's side may rest on the edge of a step, but slips off that of a ledge.
    const Vec3 besideEdge{capsule.feet.x, block.point.y, capsule.feet.z};
    const auto floor = surroundings_.SurfaceBelow(besideEdge, stepHeight_ + LandingDepth);
    if (walkableTop && floor) return Footing{block.point, *top};
    // At the foot of a steep slope the ground is met too, if a little later.
    const auto underFeet = surroundings_.SurfaceBelow(capsule.feet, capsule.radius / 2);
    if ((underFeet && IsWalkable(*underFeet)) || IsWedged(capsule)) return Footing{capsule.feet, Axis::Up, true};
    return {};
}

bool CapsuleMover::IsWedged(const StandingCapsule& capsule) const {
    StandingCapsule probe = capsule;
    Vec3 velocity{0};
    Slide(probe, -Axis::Up * WedgeProbe, velocity, Gait::Flying);
    return capsule.feet.y - probe.feet.y < Skin;
}

}  // namespace Dunvark
