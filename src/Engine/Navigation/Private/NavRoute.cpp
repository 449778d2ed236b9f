/*
 * Keeps a position on the mesh and the corridor of polygons from there to a destination. Plan()
 * fills the corridor, and each MoveTo() slides the position along it and looks up the next corner
 * again. The remaining distance is split in two: the leg to the next corner is measured afresh on
 * request, while the part beyond is stored and changes only with the corner. Reset() must have put
 * the route on a polygon before it can plan or move.
 */
#include "Engine/Navigation/Private/NavRoute.h"

#include <glm/gtc/type_ptr.hpp>

namespace Dunvark {
namespace {

constexpr int MaxPolygons = 2048;
constexpr int MaxCorners = 512;
constexpr int CornersAhead = 3;
constexpr float DestinationReach = 50;   ///< m; a destination farther from the mesh is invalid
constexpr float OnMeshTolerance = 0.5f;  ///< m; a destination farther beside the mesh makes the path partial
constexpr float ShortcutRange = 30;      ///< m
constexpr int MovesPerShortcut = 6;

}  // namespace

NavRoute::NavRoute() { corridor_.init(MaxPolygons); }

void NavRoute::Reset(NavPoint start) {
    corridor_.reset(start.polygon, &start.position.x);
    exists_ = false;
}

void NavRoute::Drop() { Reset({corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())}); }

void NavRoute::Invalidate() {
    exists_ = false;
    status_ = PathStatus::Invalid;
}

void NavRoute::Plan(NavMesh& mesh, Vec3 destination) {
    Drop();
    destination_ = destination;
    const auto goal = mesh.Nearest(destination, DestinationReach);
    // One less than the corridor's capacity, because setCorridor() demands a path shorter than
    // that.
    std::array<dtPolyRef, MaxPolygons - 1> polygons;
    int count = 0;
    if (goal) {
        mesh.Query()->findPath(corridor_.getFirstPoly(), goal->polygon, corridor_.getPos(), &goal->position.x,
                               mesh.Filter(), polygons.data(), &count, static_cast<int>(polygons.size()));
    }
    if (count == 0) return Invalidate();

    const dtPolyRef last = polygons[static_cast<size_t>(count - 1)];
    mesh.Query()->closestPointOnPoly(last, &goal->position.x, &end_.x, nullptr);
    end_ = mesh.OnGround(end_);
    corridor_.setCorridor(&end_.x, polygons.data(), count);
    // When the goal cannot be reached, findPath() still leads to the polygon nearest to it, so the
    // last polygon has to be compared. A destination 3 m beside the mesh does get a path to the
    // rim, but a partial one.
    const bool reaches = last == goal->polygon && Length(Flat(end_ - destination)) <= OnMeshTolerance;
    status_ = reaches ? PathStatus::Complete : PathStatus::Partial;
    exists_ = true;
    // Measure() subtracts the leg to the corner, so the corner must be found first.
    FindCorner(mesh);
    Measure(mesh);
}

Vec3 NavRoute::MoveTo(NavMesh& mesh, Vec3 position) {
    corridor_.movePosition(&position.x, mesh.Query(), mesh.Filter());
    if (exists_) {
        const Vec3 previous = corner_;
        FindCorner(mesh);
        if (corner_ != previous) Measure(mesh);
    } else {
        // Without a path the corridor would grow a trail of polygons back to where it was last
        // reset; this trims it to the current one.
        Drop();
    }
    return mesh.OnGround(glm::make_vec3(corridor_.getPos()));
}

void NavRoute::FindCorner(NavMesh& mesh) {
    std::array<Vec3, CornersAhead> corners;
    std::array<unsigned char, CornersAhead> flags;
    std::array<dtPolyRef, CornersAhead> polygons;
    const int count =
        corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), CornersAhead, mesh.Query(), mesh.Filter());
    // Near the end findCorners() leaves out points that are as good as reached and may return
    // none.
    corner_ = count > 0 ? corners[0] : end_;
    // Paths bend needlessly at the corners of tiles; a look past the next corner straightens them.
    if (count > 1 && ++movesSinceShortcut_ >= MovesPerShortcut) {
        movesSinceShortcut_ = 0;
        corridor_.optimizePathVisibility(&corners[1].x, ShortcutRange, mesh.Query(), mesh.Filter());
    }
}

void NavRoute::Measure(NavMesh& mesh) {
    std::array<Vec3, MaxCorners> corners;
    int count = 0;
    mesh.Query()->findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                   corridor_.getPathCount(), &corners[0].x, nullptr, nullptr, &count, MaxCorners);
    float length = 0;
    for (size_t i = 1; i < static_cast<size_t>(count); ++i) length += Length(Flat(corners[i] - corners[i - 1]));
    // If the whole way is 10 m and the corner is 4 m off, 6 m are stored. After a step of 1 m,
    // RemainingFrom() gives 3 + 6 = 9 without another search.
    beyondCorner_ = std::max(0.0f, length - Length(Flat(corner_ - glm::make_vec3(corridor_.getPos()))));
}

}  // namespace Dunvark
