/*
 * Finds where a ray enters a collider, with a closed formula for each convex form and Bullet's
 * tree for meshes. TestRay takes the ray into the form's own space, Enter picks the test by shape
 * type, and the resulting Entry is turned back into the world. A miss is an infinite distance
 * throughout, so the tests can be compared by distance without a separate flag.
 */
#include "Engine/Physics/Private/RayTests.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "Engine/Scene/Node.h"

namespace Dunvark {
// Bullet's own test for convex forms iterates and is centimetres off on long rays; these are exact and faster.
namespace {

/// In the form's own space.
struct Entry {
    float distance = Infinity;
    Vec3 normal{0};
};

/// Cuts a ray down to the part that is behind every plane.
class PlaneClipper {
public:
    explicit PlaneClipper(const Ray& ray) : ray_(ray) {}

    // The form lies where Dot(normal, p) <= offset. A ray climbing along the normal leaves through
    // the plane, a falling one enters. For a box of half size 1 and a ray from x = -5 towards +x,
    // the face at -1 gives height 4 and climb -1, so entry 4; the face at +1 gives exit 6.
    void Clip(Vec3 normal, float offset) {
        const float height = Dot(normal, ray_.origin) - offset;
        const float climb = Dot(normal, ray_.direction);
        if (climb > 0) {
            exit_ = std::min(exit_, -height / climb);
        } else if (climb == 0) {
            // A parallel ray never crosses the plane, so starting above it rules out a hit.
            if (height > 0) exit_ = -Infinity;
        } else if (-height / climb > entry_.distance) {
            entry_ = {-height / climb, normal};
        }
    }

    // A negative entry means that the ray starts inside or beyond the form; an entry after the
    // exit means that it passes by.
    Entry Result() const { return entry_.distance >= 0 && entry_.distance <= exit_ ? entry_ : Entry{}; }

private:
    Ray ray_;
    Entry entry_{-Infinity};
    float exit_ = Infinity;
};

Entry EnterBox(const btBoxShape& box, const Ray& ray) {
    PlaneClipper clipper(ray);
    const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
    for (Vec3 axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        clipper.Clip(axis, Dot(axis, half));
        clipper.Clip(-axis, Dot(axis, half));
    }
    return clipper.Result();
}

Entry EnterHull(const btConvexHullShape& hull, const Ray& ray) {
    PlaneClipper clipper(ray);
    // The polyhedron exists only after initializePolyhedralFeatures, which ShapeCache::Hull calls.
    const auto& faces = hull.getConvexPolyhedron()->m_faces;
    for (int i = 0; i < faces.size(); ++i) {
        const btScalar* plane = faces[i].m_plane;
        // Bullet stores the plane as n·p + d = 0, so the offset is -d.
        clipper.Clip({plane[0], plane[1], plane[2]}, -plane[3]);
    }
    return clipper.Result();
}

/// A sphere about the origin. The direction may have any length.
Entry EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    // Distances count in lengths of the direction. From x = -5 with direction 2 and radius 1, the
    // rate is 4, the nearest point is at 2.5, and the entry at 2.5 - 0.5 = 2, which is x = -1.
    const float rate = SqrLength(direction);
    if (rate == 0 || SqrLength(origin) < radius * radius) return {};
    const float nearest = -Dot(origin, direction) / rate;
    const float inside = radius * radius - SqrLength(origin + direction * nearest);
    if (nearest < 0 || inside < 0) return {};
    const float distance = std::max(nearest - std::sqrt(inside / rate), 0.0f);
    return {distance, Normalized(origin + direction * distance)};
}

Entry EnterCapsule(const btCapsuleShape& capsule, const Ray& ray) {
    const float radius = capsule.getRadius();
    const float half = capsule.getHalfHeight();
    const int along = capsule.getUpAxis();
    Vec3 axis{0};
    axis[along] = 1;
    // The nearest point of the shaft's middle line decides whether the ray starts inside.
    if (Distance(ray.origin, axis * std::clamp(ray.origin[along], -half, half)) < radius) return {};
    // With the part along the axis removed, the endless cylinder becomes a sphere test whose
    // distance still holds for the full ray. A ray along the axis has no direction left and misses
    // here.
    const Entry shaft = EnterSphere(ray.origin * (1.0f - axis), ray.direction * (1.0f - axis), radius);
    if (IsFinite(shaft.distance) && std::abs(ray.PointAt(shaft.distance)[along]) <= half) return shaft;
    // Off the shaft only the round ends remain. The nearer wins, and a miss loses by being
    // infinite.
    return std::ranges::min(EnterSphere(ray.origin - axis * half, ray.direction, radius),
                            EnterSphere(ray.origin + axis * half, ray.direction, radius), {}, &Entry::distance);
}

Entry EnterSurface(btScaledBvhTriangleMeshShape& surface, const Ray& ray, float distance) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            entry = {fraction, FromBullet(normal)};
            // Returning the fraction shortens the search, so each later report is nearer.
            return fraction;
        }
        Entry entry;
    } nearest(ToBullet(ray.origin), ToBullet(ray.PointAt(distance)), btTriangleRaycastCallback::kF_FilterBackfaces);
    // The tree's vertices are already scaled and the handle's scale is 1, so the ray fits the
    // child as it is.
    surface.getChildShape()->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return {nearest.entry.distance * distance, nearest.entry.normal};
}

Entry Enter(btCollisionShape& form, const Ray& ray, float distance) {
    switch (form.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return EnterBox(static_cast<btBoxShape&>(form), ray);
        case SPHERE_SHAPE_PROXYTYPE:
            return EnterSphere(ray.origin, ray.direction, static_cast<btSphereShape&>(form).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: return EnterCapsule(static_cast<btCapsuleShape&>(form), ray);
        case CONVEX_HULL_SHAPE_PROXYTYPE: return EnterHull(static_cast<btConvexHullShape&>(form), ray);
        default: return EnterSurface(static_cast<btScaledBvhTriangleMeshShape&>(form), ray, distance);
    }
}

}  // namespace

std::optional<Hit> TestRay(Collider& collider, const Ray& ray, float distance) {
    const btTransform& pose = collider.Object().getWorldTransform();
    // A vector times the basis applies the inverse rotation. Lengths stay the same, so distances
    // hold in both spaces.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    const Entry entry = Enter(collider.Form(), local, distance);
    // Negated so that NaN is a miss too: no hit on a mesh at distance 0 gives infinity times 0.
    if (!(entry.distance <= distance)) return {};
    Shape& shape = collider.GetShape();
    const Vec3 normal = FromBullet(pose.getBasis() * ToBullet(entry.normal));
    return Hit{ray.PointAt(entry.distance), normal, entry.distance, &shape, &shape.GetNode(), &collider.BodyNode()};
}

}  // namespace Dunvark
