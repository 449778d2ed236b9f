/*
 * Builds hulls and triangle surfaces from models and keeps the slow parts for reuse. Hull stores
 * unscaled corners per model and scales them for each new form, while Surface shares a finished
 * tree per model and exact scale. The cache holds trees weakly and each SharedSurface holds its
 * own strongly, so a tree goes with its last user.
 */
#include "Engine/Physics/Private/ShapeCache.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "Engine/Physics/Private/Convert.h"
#include "Engine/Rendering/Model.h"

namespace Dunvark {

/// A mesh at one scale, with the angles of its inner edges, so that nothing trips over them.
struct TriangleTree {
    TriangleTree(const Mesh& mesh, Vec3 scale) {
        // An odd number of negative axes turns triangles inside out, so two corners are swapped
        // back. A scale of (-1, 1, 1) gives the order 0, 2, 1. Ray tests ignore back faces and
        // depend on this.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        const auto corner = [&](size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position * scale); };
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            triangles.addTriangle(corner(i), corner(i + (mirrored ? 2 : 1)), corner(i + (mirrored ? 1 : 2)));
        }
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
        btGenerateInternalEdgeInfo(shape.get(), &edges);
    }

    // The shape refers to both the triangles and the edges, so they are declared before it and
    // outlive it.
    btTriangleMesh triangles;
    btTriangleInfoMap edges;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

namespace {

/// One collider's handle on a shared tree.
class SharedSurface : public btScaledBvhTriangleMeshShape {
public:
    explicit SharedSurface(std::shared_ptr<TriangleTree> tree)
        : btScaledBvhTriangleMeshShape(tree->shape.get(), {1, 1, 1}), tree_(std::move(tree)) {}

private:
    std::shared_ptr<TriangleTree> tree_;
};

}  // namespace

std::unique_ptr<btCollisionShape> ShapeCache::Hull(const AssetRef<Model>& model, Vec3 scale) {
    std::vector<Vec3>& corners = hullCorners_[model];
    // Scaling keeps the corners of a hull its corners, so one computation serves all scales. The
    // model needs at least one vertex.
    if (corners.empty()) {
        const std::vector<Vertex>& vertices = model->FullMesh().vertices;
        btConvexHullComputer computer;
        computer.compute(&vertices[0].position.x, sizeof(Vertex), static_cast<int>(vertices.size()), 0, 0);
        for (int i = 0; i < computer.vertices.size(); ++i) corners.push_back(FromBullet(computer.vertices[i]));
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the local box, which is worked out once below, after the margin that it
    // includes is set.
    for (Vec3 corner : corners) hull->addPoint(ToBullet(corner * scale), false);
    hull->setMargin(EdgeMargin);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    return hull;
}

std::unique_ptr<btCollisionShape> ShapeCache::Surface(const AssetRef<Model>& model, Vec3 scale) {
    std::weak_ptr<TriangleTree>& known = trees_[{model, scale.x, scale.y, scale.z}];
    std::shared_ptr<TriangleTree> tree = known.lock();
    // Fills the map's entry in place, whether it is new or its tree has expired.
    if (!tree) known = tree = std::make_shared<TriangleTree>(model->FullMesh(), scale);
    return std::make_unique<SharedSurface>(std::move(tree));
}

}  // namespace Dunvark
