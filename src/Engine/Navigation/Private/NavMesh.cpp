/*
 * Bakes a mesh, keeps the part that seeds can reach, and answers nearest-point queries on that
 * part alone. Polygon flags carry the state: baking leaves them 0, the constructor marks them all
 * as baked, and a flood from each seed turns its island reachable, the one flag that the filter
 * passes. The order in the constructor matters, as Triangles() needs those flags and the ground
 * grid, and Nearest() needs the bounds taken from its corners.
 */
#include "Engine/Navigation/Private/NavMesh.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Navigation/Private/NavBake.h"

namespace Dunvark {
namespace {

constexpr unsigned short BakedFlag = 1;
constexpr unsigned short ReachableFlag = 2;
constexpr int SearchNodes = 32768;  ///< enough for a path across a whole city
constexpr float FirstReach = 2;     ///< m; a search for the nearest point doubles its box from here
constexpr float SeedReach = 5;      ///< m
constexpr float GroundSquareCells = 16;
constexpr float HeightSlack = 0.3f;  ///< m beyond a step by which the mesh may miss the ground

// A triangle without area has a zero normal and fails the strict comparison in IsWalkable, so it
// is dropped here too.
std::vector<Vec3> WalkableTriangles(const std::vector<Vec3>& corners, float slope) {
    std::vector<Vec3> walkable;
    const float slopeCosine = std::cos(slope * Deg2Rad);
    for (size_t i = 0; i < corners.size(); i += 3) {
        if (IsWalkable(&corners[i], slopeCosine)) walkable.insert(walkable.end(), &corners[i], &corners[i] + 3);
    }
    return walkable;
}

// The mesh is const, yet a visitor may write to a polygon, because a tile holds its polygons by
// pointer. Unused tile slots have no header and are skipped.
template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit&& visit) {
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *mesh.getTile(i);
        for (int j = 0; tile.header && j < tile.header->polyCount; ++j) visit(tile, tile.polys[j]);
    }
}

}  // namespace

NavMesh::NavMesh(const NavSettings& settings, const NavGeometry& geometry) : settings_(settings) {
    BakeTiles(mesh_, settings, geometry);
    query_.init(&mesh_, SearchNodes);
    ground_.emplace(WalkableTriangles(geometry.corners, settings.slope), geometry.bounds,
                    GroundSquareCells * settings.cellSize, 0.0f);

    // Detour's default filter rejects polygons whose flags are 0, so without this step no seed
    // would find its ground.
    ForEachPolygon(mesh_, [](const dtMeshTile&, dtPoly& polygon) { polygon.flags = BakedFlag; });
    reachable_.setIncludeFlags(ReachableFlag);
    for (const Vec3 seed : geometry.seeds) MarkReachable(seed);

    const std::vector<Vec3> corners = Triangles();
    if (corners.empty()) throw std::invalid_argument("a navigation mesh needs a seed");
    bounds_ = {corners.front()};
    for (const Vec3 corner : corners) bounds_.Encapsulate(corner);
}

// Floods along the links with an explicit stack. A polygon may be pushed several times, but its
// flag lets only the first visit expand it, so the flood ends, and a second seed on the same
// island costs almost nothing.
void NavMesh::MarkReachable(Vec3 seed) {
    const dtQueryFilter any;
    const Vec3 reach(SeedReach + settings_.radius);
    std::vector<dtPolyRef> open{0};
    if (IsFinite(seed)) query_.findNearestPoly(&seed.x, &reach.x, &any, open.data(), nullptr);
    if (!open.front()) {
        throw std::invalid_argument(fmt::format("no ground near the seed at ({}, {}, {})", seed.x, seed.y, seed.z));
    }
    while (!open.empty()) {
        const dtPolyRef current = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh_.getTileAndPolyByRefUnsafe(current, &tile, &polygon);
        if (polygon->flags == ReachableFlag) continue;
        mesh_.setPolyFlags(current, ReachableFlag);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float radius) const {
    // Searching from the mesh's rim keeps the box small for a point far outside it.
    const Vec3 center = Bounds{bounds_.center, bounds_.size + 2 * FirstReach}.ClosestPoint(point);
    if (Distance(center, point) > radius) return {};
    const float limit = std::min(radius + HeightSlack, Length(bounds_.size) + 2 * FirstReach);
    for (float reach = FirstReach;; reach *= 2) {
        const Vec3 box(std::min(reach, limit));
        NavPoint found;
        query_.findNearestPoly(&center.x, &box.x, &reachable_, &found.polygon, &found.position.x);
        // A box reaches farther at its corners than along its axes. With a reach of 2, a hit at
        // (1.9, 0, 1.9) is 2.7 m off, and a nearer one may lie 2.3 m along an axis, outside the
        // box, so the box doubles until the hit is within reach or the limit is met.
        if (reach < limit && (!found.polygon || Distance(found.position, center) > reach)) continue;
        if (!found.polygon) return {};
        found.position = OnGround(found.position);
        // The search went HeightSlack too far to allow for the mesh's rough height, so the radius
        // is enforced here, on the grounded point.
        return Distance(found.position, point) <= radius ? std::optional(found) : std::nullopt;
    }
}

Vec3 NavMesh::OnGround(Vec3 point) const {
    point.y = ground_->HeightNear(point, settings_.step + HeightSlack).value_or(point.y);
    return point;
}

std::vector<Vec3> NavMesh::Triangles() const {
    std::vector<Vec3> corners;
    ForEachPolygon(mesh_, [&](const dtMeshTile& tile, const dtPoly& polygon) {
        if (polygon.flags != ReachableFlag) return;
        // Fans out from corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
        for (int last = 2; last < polygon.vertCount; ++last) {
            for (const int corner : {0, last - 1, last}) {
                corners.push_back(OnGround(glm::make_vec3(&tile.verts[polygon.verts[corner] * 3])));
            }
        }
    });
    return corners;
}

}  // namespace Dunvark
