#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "Engine/Physics/Private/Collider.h"
#include "Engine/Physics/Private/Triangles.h"

namespace Dunvark {

/// A convex form at a pose in the world.
struct Convex {
    const btConvexShape& form;
    btTransform pose;

    btDbvtVolume Volume() const;
};

struct Gap {
    float distance = 0;  ///< m; negative when they overlap
    Vec3 normal{0};      ///< from the second form towards the first
    Vec3 point{0};       ///< on the second
};

std::optional<Gap> MeasureGap(const Convex& first, const Convex& second);
bool Overlaps(const Convex& convex, Collider& collider);
/// False for two meshes.
bool Overlaps(Collider& a, Collider& b);

/// The box around a world volume in the collider's own space.
btDbvtVolume ToLocal(const btDbvtVolume& volume, Collider& collider);

/// Calls `visit(Convex)` for the convex pieces of the collider that matter within the volume.
template <class Visit>
void ForEachPiece(Collider& collider, const btDbvtVolume& volume, Visit&& visit) {
    const btTransform& pose = collider.Object().getWorldTransform();
    const btCollisionShape& form = collider.Form();
    btDbvtVolume local = ToLocal(volume, collider);
    if (form.isConcave()) {
        ForEachTriangle(form, local.Mins(), local.Maxs(), [&](const btVector3* corners) {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Convex{triangle, pose});
        });
    } else if (form.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Only the part nearby: distances to a box the size of a map would drown in rounding error.
        local.Expand(local.Lengths());
        const Vec3 half = FromBullet(static_cast<const btBoxShape&>(form).getHalfExtentsWithMargin());
        const Vec3 min = glm::clamp(FromBullet(local.Mins()), -half, half);
        const Vec3 max = glm::clamp(FromBullet(local.Maxs()), -half, half);
        btBoxShape part(ToBullet((max - min) / 2.0f));
        part.setMargin(0);
        visit(Convex{part, btTransform(pose.getBasis(), pose * ToBullet((min + max) / 2.0f))});
    } else {
        visit(Convex{static_cast<const btConvexShape&>(form), pose});
    }
}

}  // namespace Dunvark
