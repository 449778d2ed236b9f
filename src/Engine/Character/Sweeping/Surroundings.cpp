/*
 * Answers the mover's questions about the gathered facets and solids: what blocks a motion, what
 * lies below a point, which way leads out of an overlap, and whether a solid has swallowed the
 * capsule. Skin is the gap kept to surfaces, and the queries use fractions of it as thresholds, so
 * that a capsule resting at that distance is neither blocked nor pushed.
 */
#include "Engine/Character/Sweeping/Surroundings.h"

namespace Dunvark {
namespace {

// The mean of the corners lies inside a convex hull, so a point is inside if it is on the same
// side of every facet. Comparing sides works whichever way the normals face.
bool Encloses(std::span<const Facet> hull, Vec3 point) {
    Vec3 center{0};
    for (const Facet& facet : hull) center += (facet.a + facet.b + facet.c) / (3 * static_cast<float>(hull.size()));
    return std::ranges::all_of(hull, [&](const Facet& facet) {
        return Dot(point - facet.a, facet.normal) * Dot(center - facet.a, facet.normal) > 0;
    });
}

}  // namespace

std::optional<Surroundings::Block> Surroundings::Sweep(std::span<const Facet> facets, const StandingCapsule& capsule,
                                                       Vec3 motion) {
    const Vec3 direction = Normalized(motion);
    float distance = Length(motion);
    const Facet* blocker = nullptr;
    for (const Facet& facet : facets) {
        if (const auto travel = facet.TravelUntil(capsule, direction, distance, Skin / 2)) {
            // Shortening the distance makes later facets count only if they are met sooner.
            distance = *travel;
            blocker = &facet;
        }
    }
    if (!blocker) return {};
    const Separation touch = blocker->SeparationFrom(capsule.Moved(direction * distance));
    // A facet blocks once the capsule would come within half a Skin, but the travel stops a full
    // Skin away, or at once if it is already closer.
    return Block{blocker->TravelUntil(capsule, direction, distance, Skin).value_or(0), touch.normal, touch.point};
}

std::optional<Vec3> Surroundings::SurfaceBelow(Vec3 point, float depth) const {
    std::optional<Vec3> normal;
    for (const Facet& facet : facets_) {
        const auto below = facet.DepthBelow(point);
        if (!below || *below < 0 || *below > depth) continue;
        depth = *below;
        // Triangles may face either way, so the normal is turned upwards.
        normal = facet.normal * Sign(facet.normal.y);
    }
    return normal;
}

std::optional<Vec3> Surroundings::DeepestPush(const StandingCapsule& capsule) const {
    std::optional<Vec3> push;
    float least = Skin / 4;
    for (const Facet& facet : facets_) {
        const Separation separation = facet.SeparationFrom(capsule);
        if (separation.gap >= least) continue;
        least = separation.gap;
        // Rounded facets push sideways only, so the capsule is not lifted on to them. Straight
        // above one no side is nearer, and any fixed direction will do.
        const Vec3 way = facet.rounding > 0 ? Normalized(Flat(separation.normal)) : separation.normal;
        push = (way == Vec3{0} ? Axis::Right : way) * (Skin - separation.gap);
    }
    return push;
}

bool Surroundings::Buries(const Solid& solid, const StandingCapsule& capsule) const {
    const auto facets = FacetsOf(solid);
    if (facets.front().rounding > 0) return false;
    // The gap already has the radius taken off, so this asks whether the capsule's axis comes
    // within a Skin of the surface.
    const auto pierced = [&](const Facet& facet) { return facet.SeparationFrom(capsule).gap < Skin - capsule.radius; };
    // Deep inside a solid the axis may touch no facet, which only the test for convex solids
    // notices.
    return std::ranges::any_of(facets, pierced) || (solid.convex && Encloses(facets, capsule.AxisBottom()));
}

bool Surroundings::Buries(const StandingCapsule& capsule) const {
    return std::ranges::any_of(solids_, [&](const Solid& solid) { return Buries(solid, capsule); });
}

bool Surroundings::IsWayOut(const StandingCapsule& capsule, Vec3 motion) const {
    const StandingCapsule end = capsule.Moved(motion);
    if (DeepestPush(end) || Buries(end)) return false;
    // Thin, so that what the capsule merely leans on does not bar the way.
    const StandingCapsule core{capsule.AxisBottom(), 0, capsule.height - 2 * capsule.radius};
    // Solids that bury the capsule now may be crossed, as it has to leave them. Any other in the
    // path rules the way out, so digging does not lead through a neighbouring wall.
    return std::ranges::none_of(
        solids_, [&](const Solid& solid) { return !Buries(solid, capsule) && Sweep(FacetsOf(solid), core, motion); });
}

}  // namespace Dunvark
