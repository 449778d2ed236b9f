/*
 * Turns a collision form into a plain list of triangles. A convex form is first reduced to points
 * on its outline, whose hull is then cut into triangles; other forms hand over their own
 * triangles. Both ways append to the caller's list and leave what it already holds.
 */
#include "Engine/Physics/Private/Geometry.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "Engine/Physics/Private/Convert.h"
#include "Engine/Physics/Private/Triangles.h"

namespace Dunvark {
namespace {

/// Points whose hull is the form, or close to a round one.
std::vector<Vec3> OutlinePoints(const btConvexShape& form) {
    std::vector<Vec3> points;
    if (form.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(form);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) {
            btVector3 corner;
            polyhedron.getVertex(i, corner);
            points.push_back(FromBullet(corner));
        }
        return points;
    }
    // Each octant gives its three poles and the points between them, so both ends of a capsule's shaft are found.
    for (int octant = 0; octant < 8; ++octant) {
        // The support point without margin is a sphere's centre or one end of a capsule's shaft,
        // and the margin is the radius. Seven directions per octant then reach the round surface:
        // axes 3, for example, gives the diagonal between x and y. Neighbouring octants repeat
        // points, which the hull absorbs.
        const btVector3 signs(octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1);
        const btVector3 core = form.localGetSupportingVertexWithoutMargin(signs);
        for (int axes = 1; axes < 8; ++axes) {
            const btVector3 direction = signs * btVector3(axes & 1 ? 1 : 0, axes & 2 ? 1 : 0, axes & 4 ? 1 : 0);
            points.push_back(FromBullet(core + direction.normalized() * form.getMargin()));
        }
    }
    return points;
}

void AppendHull(const std::vector<Vec3>& points, std::vector<Vec3>& corners) {
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // Corners are looked up among the given points, so they keep their exact coordinates. There
    // must be at least one point.
    const auto point = [&](int vertex) { return points[static_cast<size_t>(hull.original_vertex_index[vertex])]; };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int hub = first->getSourceVertex();
        // Each face becomes a fan around its first corner. For a face h, a, b, c the walk starts
        // at the edge a-b, gives h-a-b and h-b-c, and stops at the edge that returns to h.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            corners.insert(corners.end(), {point(hub), point(edge->getSourceVertex()), point(edge->getTargetVertex())});
        }
    }
}

}  // namespace

void AppendTriangles(const btCollisionShape& form, std::vector<Vec3>& corners) {
    if (form.isConvex()) return AppendHull(OutlinePoints(static_cast<const btConvexShape&>(form)), corners);
    btVector3 min, max;
    form.getAabb(btTransform::getIdentity(), min, max);
    ForEachTriangle(form, min, max, [&](const btVector3* triangle) {
        for (int i = 0; i < 3; ++i) corners.push_back(FromBullet(triangle[i]));
    });
}

}  // namespace Dunvark
