#pragma once

#include <BulletCollision/CollisionShapes/btConcaveShape.h>

namespace Dunvark {

/// Calls `visit(corners)` for the triangles of a mesh form that may reach into a box in the form's own space.
template <class Visit>
void ForEachTriangle(const btCollisionShape& form, const btVector3& min, const btVector3& max, Visit&& visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(form).processAllTriangles(&callback, min, max);
}

}  // namespace Dunvark
