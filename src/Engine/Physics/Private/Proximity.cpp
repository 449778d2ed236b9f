/*
 * Measures gaps between convex forms with Bullet's GJK and decides from them whether colliders
 * overlap. The test of two colliders puts a convex one second, tries a cheap box test, and then
 * has the other cut into convex pieces near it, each of which is measured.
 */
#include "Engine/Physics/Private/Proximity.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Dunvark {

btDbvtVolume Convex::Volume() const {
    btDbvtVolume volume;
    form.getAabb(pose, volume.tMins(), volume.tMaxs());
    return volume;
}

// The result encloses the turned box and so can be larger: a unit cube turned by 45 degrees about
// one axis needs about 1.41 along the other two.
btDbvtVolume ToLocal(const btDbvtVolume& volume, Collider& collider) {
    btDbvtVolume local;
    btTransformAabb(volume.Mins(), volume.Maxs(), 0, collider.Object().getWorldTransform().inverse(), local.tMins(),
                    local.tMaxs());
    return local;
}

std::optional<Gap> MeasureGap(const Convex& first, const Convex& second) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.pose;
    input.m_transformB = second.pose;
    btPointCollector result;
    btGjkPairDetector(&first.form, &second.form, &simplex, &depth).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return {};
    return Gap{result.m_distance, FromBullet(result.m_normalOnBInWorld), FromBullet(result.m_pointInWorld)};
}

bool Overlaps(const Convex& convex, Collider& collider) {
    bool overlaps = false;
    ForEachPiece(collider, convex.Volume(), [&](const Convex& piece) {
        // The walk over the pieces can't be broken off, so the remaining ones return at once.
        if (overlaps) return;
        // Only forms that are sunk into one another have no measurable gap.
        const std::optional<Gap> gap = MeasureGap(convex, piece);
        overlaps = !gap || gap->distance <= 0;
    });
    return overlaps;
}

bool Overlaps(Collider& a, Collider& b) {
    // After the swap the second collider is convex, so this calls itself once at most.
    if (!b.Form().isConvex()) return a.Form().isConvex() && Overlaps(b, a);
    const Convex convex{static_cast<const btConvexShape&>(b.Form()), b.Object().getWorldTransform()};
    if (a.Form().getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The usual case, a character well inside a zone, needs no search for the depth.
        const btVector3 half = static_cast<const btBoxShape&>(a.Form()).getHalfExtentsWithMargin();
        // Only a yes counts here. The box around the form is larger than the form, so a no still
        // needs the full test.
        if (btDbvtVolume::FromMM(-half, half).Contain(ToLocal(b.Volume(), a))) return true;
    }
    return Overlaps(convex, a);
}

}  // namespace Dunvark
