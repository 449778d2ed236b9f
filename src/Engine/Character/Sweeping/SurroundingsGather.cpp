/*
 * Fills Surroundings with the facets that its queries read. Gather drops the last step's facets,
 * asks the physics index for colliders near the capsule and passes on to Add those that can block
 * the character. Add turns spheres and capsules into one rounded segment and other shapes into
 * world-space triangles. A shape's facets form one unbroken run in facets_, which its Solid
 * records by start and count.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "Engine/Character/Sweeping/Surroundings.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/ShapeIndex.h"
#include "Engine/Physics/Private/Triangles.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

void AddTriangle(std::vector<Facet>& facets, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // A triangle without a usable normal, such as one with a repeated corner, is left out.
    if (normal != Vec3{0}) facets.push_back({a, b, c, normal});
}

void AddBox(std::vector<Facet>& facets, const btBoxShape& box, const btTransform& pose) {
    for (int face = 0; face < 6; ++face) {
        // Faces 0 to 2 lie on the positive sides of x, y and z, 3 to 5 on the negative ones; u and
        // v run along the other two axes. For face 4, corner(1, -1) has the signs (-1, -1, 1).
        const auto corner = [&](float u, float v) {
            btVector3 signs{0, 0, 0};
            signs[face % 3] = face < 3 ? 1 : -1;
            signs[(face + 1) % 3] = u;
            signs[(face + 2) % 3] = v;
            return FromBullet(pose(signs * box.getHalfExtentsWithMargin()));
        };
        AddTriangle(facets, corner(-1, -1), corner(1, -1), corner(1, 1));
        AddTriangle(facets, corner(-1, -1), corner(1, 1), corner(-1, 1));
    }
}

void AddMesh(std::vector<Facet>& facets, const btCollisionShape& mesh, const btTransform& pose, const Bounds& area) {
    btVector3 min, max;
    // The mesh is searched in its own space, so the area is brought there. The box around the
    // turned area can let in triangles from outside it, but misses none within.
    btTransformAabb(ToBullet(area.Min()), ToBullet(area.Max()), 0, pose.inverse(), min, max);
    ForEachTriangle(mesh, min, max, [&](const btVector3* corners) {
        AddTriangle(facets, FromBullet(pose(corners[0])), FromBullet(pose(corners[1])), FromBullet(pose(corners[2])));
    });
}

Facet RoundFacet(const btTransform& pose, const btVector3& halfAxis, float radius) {
    // A zero half axis makes both ends meet, which gives a sphere.
    return {.a = FromBullet(pose(-halfAxis)), .b = FromBullet(pose(halfAxis)), .rounding = radius};
}

}  // namespace

void Surroundings::Gather(const Shape& character, const StandingCapsule& capsule, float reach) {
    facets_.clear();
    solids_.clear();
    const Vec3 size{2 * capsule.radius, capsule.height, 2 * capsule.radius};
    // The feet are the capsule's lowest point, so the centre is half its height above them. Radius
    // 0.3, height 1.8 and reach 0.5 give a box of 1.6 by 2.8 by 1.6.
    const Bounds area{capsule.feet + Axis::Up * (capsule.height / 2), size + 2 * reach};
    const Collider& own = character.GetCollider();
    for (const Collider* other :
         Physics().Index().Within(btDbvtVolume::FromMM(ToBullet(area.Min()), ToBullet(area.Max())), own.MetLayers())) {
        const Shape& shape = other->GetShape();
        if (!shape.IsTrigger() && own.Meets(*other) && !shape.GetNode().IsUnder(character.GetNode())) Add(shape, area);
    }
}

void Surroundings::Add(const Shape& shape, const Bounds& area) {
    const size_t first = facets_.size();
    const btCollisionShape& form = shape.GetCollider().Form();
    const btTransform& pose = shape.GetCollider().Object().getWorldTransform();
    if (form.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        facets_.push_back(RoundFacet(pose, {0, 0, 0}, static_cast<const btSphereShape&>(form).getRadius()));
    } else if (form.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(form);
        btVector3 halfAxis{0, 0, 0};
        // Bullet's half height leaves out the round caps, so this ends at the centres of the caps.
        halfAxis[capsule.getUpAxis()] = capsule.getHalfHeight();
        facets_.push_back(RoundFacet(pose, halfAxis, capsule.getRadius()));
    } else if (form.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        AddBox(facets_, static_cast<const btBoxShape&>(form), pose);
    } else if (form.isConcave()) {
        AddMesh(facets_, form, pose, area);
    } else {
        corners_.clear();
        shape.AppendTriangles(corners_);
        // No pose is applied here: the corners must already be in world space, three to a
        // triangle.
        for (size_t i = 0; i < corners_.size(); i += 3)
            AddTriangle(facets_, corners_[i], corners_[i + 1], corners_[i + 2]);
    }
    // A mesh with no triangle in the area adds no facets and so gets no Solid.
    if (facets_.size() > first) solids_.push_back({first, facets_.size() - first, shape.IsConvex()});
}

}  // namespace Dunvark
