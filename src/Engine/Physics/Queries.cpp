/*
 * Answers ray, sphere and box queries about the shapes in the world. Each query checks its
 * numbers, brings the shape index up to date, takes candidates by their bounds, and then applies
 * the filter and an exact test. Rays go through ForEachHit and volumes through Collect; the public
 * functions differ in the form they test and in how they gather results. Candidates come in order
 * of their serials, which makes the answers repeatable.
 */
#include "Engine/Physics/Queries.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/Proximity.h"
#include "Engine/Physics/Private/RayTests.h"
#include "Engine/Physics/Private/ShapeIndex.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// m; farther than any map is wide.
constexpr float MaxReach = 10000;

// An invalid value is logged under the ignored node's path, if there is one, and the query then
// finds nothing.
bool Accept(bool valid, std::string_view query, const QueryFilter& filter) {
    if (!valid) {
        Log::Error("{}: {} was given a value that is not a number", filter.ignore ? filter.ignore->Path() : "Physics",
                   query);
    }
    return valid;
}

bool Passes(const Collider& collider, const QueryFilter& filter) {
    const Shape& shape = collider.GetShape();
    if (filter.zones == Zones::Skip && shape.IsTrigger()) return false;
    return !filter.ignore || !shape.GetNode().IsUnder(*filter.ignore);
}

ShapeIndex& SyncedIndex() {
    Physics().Sync();
    return Physics().Index();
}

template <class Visit>
void ForEachHit(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter, Visit&& visit) {
    // An infinite distance passes here and is cut to MaxReach below; only NaN is refused.
    if (!Accept(IsFinite(origin) && IsFinite(direction) && !std::isnan(distance), "a ray", filter)) return;
    const Ray ray{origin, Normalized(direction)};
    // No direction or no length is an empty query and not an error, so nothing is logged.
    if (ray.direction == Vec3(0) || distance <= 0) return;
    distance = std::min(distance, MaxReach);
    for (Collider* collider : SyncedIndex().Along(ray, distance, filter.layers)) {
        if (!Passes(*collider, filter)) continue;
        if (const std::optional<Hit> hit = TestRay(*collider, ray, distance)) visit(*hit);
    }
}

template <class Touches>
std::vector<Ref<Shape>> Collect(const Convex& convex, const QueryFilter& filter, Touches&& touches) {
    std::vector<Ref<Shape>> shapes;
    for (Collider* collider : SyncedIndex().Within(convex.Volume(), filter.layers)) {
        if (Passes(*collider, filter) && touches(*collider)) shapes.emplace_back(&collider->GetShape());
    }
    return shapes;
}

}  // namespace

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter) {
    std::optional<Hit> nearest;
    ForEachHit(origin, direction, distance, filter, [&](const Hit& hit) {
        // On equal distances the earlier hit stays, which is the shape with the lower serial.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<Hit> CastRayAll(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter) {
    std::vector<Hit> hits;
    ForEachHit(origin, direction, distance, filter, [&](const Hit& hit) { hits.push_back(hit); });
    // Must be stable, so that hits at the same distance keep the order of their serials.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // With both ends in one place the direction is zero, and nothing is hit.
    return CastRay(from, to - from, Distance(from, to), filter);
}

std::vector<Ref<Shape>> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    if (!Accept(IsFinite(center) && !std::isnan(radius), "a sphere query", filter) || radius < 0) return {};
    const btSphereShape sphere(std::min(radius, MaxReach));
    const Convex convex{sphere, ToBullet(center, NoRotation)};
    return Collect(convex, filter, [&](Collider& collider) {
        // The bounds settle it for all but the shapes on the rim.
        const Vec3 offset = glm::abs(FromBullet(collider.Volume().Center()) - center);
        const Vec3 half = FromBullet(collider.Volume().Extents());
        // The farthest corner lies within the sphere, so the shape must too. With an offset of (1,
        // 0, 0) and half extents of 0.5 that corner is about 1.66 away, so a radius of 2 settles
        // it.
        if (Length(offset + half) <= radius) return true;
        // The nearest point of the same bounds is 0.5 away, so a radius of 0.4 rules the shape out
        // before the costly test.
        return Length(glm::max(offset - half, 0.0f)) <= radius && Overlaps(convex, collider);
    });
}

std::vector<Ref<Shape>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, const QueryFilter& filter) {
    if (!Accept(IsFinite(center) && IsFinite(halfSize) && IsFinite(rotation), "a box query", filter)) return {};
    // A negative half size counts by its absolute value, and a flat side is thickened to
    // MinHalfExtent.
    btBoxShape box(ToBullet(glm::max(glm::abs(halfSize), MinHalfExtent)));
    // Bullet takes a box's margin out of its inside, so the outer size stays as asked. The
    // thinnest box allowed still has room for this much.
    box.setMargin(MinHalfExtent);
    const Convex convex{box, ToBullet(center, glm::normalize(rotation))};
    return Collect(convex, filter, [&](Collider& collider) { return Overlaps(convex, collider); });
}

}  // namespace Dunvark
