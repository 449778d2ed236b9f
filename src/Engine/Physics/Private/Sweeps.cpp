/*
 * Moves an upright capsule through the solid shapes around it and reports what stops it or what it
 * is stuck in. Both functions turn the capsule into a Bullet form and let ForEachBlockingPiece
 * fetch the convex pieces near it. SweepCapsule then steps towards each piece with Advance and
 * keeps the nearest hit, while FindPenetrations measures each gap once, where the capsule stands.
 */
#include "Engine/Physics/Private/Sweeps.h"

#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/Proximity.h"
#include "Engine/Physics/Private/RayTests.h"
#include "Engine/Physics/Private/ShapeIndex.h"

namespace Dunvark {
namespace {

/// m; a sweep that comes this close has arrived.
constexpr float Touching = 2e-4f;
/// The share of a motion that must go into a surface for a hit; less is sliding along it.
constexpr float MinApproach = 1e-3f;
constexpr int MaxAdvances = 24;

// Bullet counts a capsule's height between the centres of its caps: height 2 and radius 0.5 give
// 1. A height below twice the radius gives 0, which is a ball.
btCapsuleShape FormOf(const Capsule& capsule) {
    return {capsule.radius, std::max(capsule.height - 2 * capsule.radius, 0.0f)};
}

template <class Visit>
void ForEachBlockingPiece(const Shape& mover, const btDbvtVolume& volume, Visit&& visit) {
    // Brings the index up to date before the search.
    Physics().Sync();
    const Collider& own = mover.GetCollider();
    for (Collider* other : Physics().Index().Within(volume, own.MetLayers())) {
        if (other == &own || other->GetShape().IsTrigger() || !own.Meets(*other)) continue;
        ForEachPiece(*other, volume, [&](const Convex& piece) { visit(*other, piece); });
    }
}

/// Advances to the plane that parts the two, again and again. The result's distance is the way travelled.
std::optional<Gap> Advance(const Convex& start, const Ray& path, float limit, const Convex& piece) {
    Convex moving = start;
    float travelled = 0;
    for (int i = 1;; ++i) {
        const std::optional<Gap> gap = MeasureGap(moving, piece);
        // The share of each metre that closes the gap. With a gap of 0.3 and an approach of 0.5,
        // the capsule can go 0.6 before it reaches the parting plane, and no farther without a new
        // measurement.
        const float approach = gap ? -Dot(path.direction, gap->normal) : 0;
        if (approach < MinApproach) return {};
        // A capsule that already overlaps has a negative distance and hits at 0, unless it is
        // moving out. The last round gives the place reached so far as the hit.
        if (gap->distance < Touching || i == MaxAdvances) return Gap{travelled, gap->normal, gap->point};
        travelled += gap->distance / approach;
        if (travelled > limit) return {};
        moving.pose.setOrigin(ToBullet(path.PointAt(travelled)));
    }
}

}  // namespace

std::optional<Hit> SweepCapsule(const Shape& mover, const Capsule& capsule, Vec3 motion) {
    const Ray path{capsule.center, Normalized(motion)};
    if (!IsFinite(capsule.center + motion) || path.direction == Vec3(0)) return {};
    const btCapsuleShape form = FormOf(capsule);
    const Convex start{form, ToBullet(capsule.center, NoRotation)};
    btDbvtVolume volume = start.Volume();
    volume.SignedExpand(ToBullet(motion));
    std::optional<Hit> first;
    ForEachBlockingPiece(mover, volume, [&](const Collider& other, const Convex& piece) {
        // The nearest hit so far becomes the limit, so farther pieces are given up early.
        const std::optional<Gap> end = Advance(start, path, first ? first->distance : Length(motion), piece);
        if (end) first = MakeHit(other, end->point, end->normal, end->distance);
    });
    return first;
}

void FindPenetrations(const Shape& mover, const Capsule& capsule, std::vector<Penetration>& found) {
    found.clear();
    if (!IsFinite(capsule.center)) return;
    const btCapsuleShape form = FormOf(capsule);
    const Convex convex{form, ToBullet(capsule.center, NoRotation)};
    ForEachBlockingPiece(mover, convex.Volume(), [&](const Collider& other, const Convex& piece) {
        const std::optional<Gap> gap = MeasureGap(convex, piece);
        // Mere touching is left out. A distance of -0.02 is stored as a depth of 0.02, once for
        // each piece, so one shape may appear several times.
        if (gap && gap->distance < 0) found.push_back({gap->normal, -gap->distance, gap->point, &other.GetShape()});
    });
}

}  // namespace Dunvark
