/*
 * Bakes a navigation mesh tile by tile with Recast and loads the tiles into a Detour mesh.
 * BakeTiles checks the settings, spreads the tiles over the cores and then adds the results on the
 * calling thread alone. For each tile the baker rasterizes triangles, trims the walkable ground
 * and turns it into regions, outlines, polygons and height detail. A tile without ground, or one
 * where a step fails, comes back without bytes and is passed over. The baker refers to the
 * settings and geometry without copying them, so both must outlive it.
 */
#include "Engine/Navigation/Private/NavBake.h"

#include <atomic>
#include <bit>
#include <memory>
#include <stdexcept>
#include <thread>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "Engine/Navigation/Private/TriangleGrid.h"

namespace Dunvark {
namespace {

constexpr int TileCells = 96;
constexpr float MaxHeadroomCells = 250;    ///< Recast keeps headroom in a byte
constexpr float FinestCellHeight = 0.05f;  ///< m
constexpr float OutlineError = 1.1f;       ///< cells by which a simplified edge may stray
constexpr int SmallestIsland = 16;         ///< cells
constexpr int MergedRegion = 400;          ///< cells; smaller regions join a neighbour
constexpr float DetailSpacing = 8;         ///< cells between height samples
constexpr float DetailError = 0.2f;        ///< m
constexpr int PolygonIdBits = 22;          ///< shared by the tile's number and the polygon's
constexpr float MaxTiles = 1 << 14;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Empty where a tile has no ground.
struct TileData {
    // Allocated by Detour. The bytes belong to the mesh once addTile has succeeded; until then
    // they must be released with dtFree.
    unsigned char* bytes = nullptr;
    int size = 0;
};

class TileBaker {
public:
    TileBaker(const NavSettings& settings, const NavGeometry& geometry)
        : settings_(settings),
          geometry_(geometry),
          triangles_(geometry.corners, geometry.bounds, TileSize(), static_cast<float>(border_) * settings.cellSize) {}

    float TileSize() const { return TileCells * settings_.cellSize; }
    glm::ivec2 TileCount() const { return triangles_.Count(); }

    TileData Bake(glm::ivec2 tile) const {
        // Each call has a context and buffers of its own, so that several threads can bake with
        // one baker.
        rcContext context(false);
        const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // Each step reads what the one before it made, and the chain stops at the first that
        // fails. The contour count is tested because a tile can lose all its ground to the filters
        // without any step failing.
        const bool built = !triangles_.In(tile).empty() && FindGround(context, tile, *ground) &&
                           rcBuildRegionsMonotone(&context, *ground, border_, SmallestIsland, MergedRegion) &&
                           rcBuildContours(&context, *ground, OutlineError, 0, *outlines) && outlines->nconts > 0 &&
                           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                           rcBuildPolyMeshDetail(&context, *polygons, *ground, DetailSpacing * settings_.cellSize,
                                                 DetailError, *detail);
        return built ? Pack(tile, *polygons, *detail) : TileData{};
    }

private:
    bool FindGround(rcContext& context, glm::ivec2 tile, rcCompactHeightfield& ground) const {
        const int cells = TileCells + 2 * border_;
        // The field starts border_ cells before the tile. With a border of 5 and cells of 0.25 m,
        // tile 1 starts at (96 - 5) * 0.25 = 22.75 m, though its own edge is at 24 m.
        const Vec2 corner = Vec2(tile * TileCells - border_) * settings_.cellSize;
        const Vec3 min = geometry_.bounds.Min() + Vec3(corner.x, -settings_.step, corner.y);
        Vec3 max = min + static_cast<float>(cells) * settings_.cellSize;
        max.y = geometry_.bounds.Max().y + settings_.height;

        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context, *solid, cells, cells, &min.x, &max.x, settings_.cellSize, cellHeight_)) {
            return false;
        }
        const float slopeCosine = std::cos(settings_.slope * Deg2Rad);
        for (const Vec3* triangle : triangles_.In(tile)) {
            // Ground that is too steep is rasterized as well, since it still blocks the way and
            // takes headroom from what lies below.
            const unsigned char area = IsWalkable(triangle, slopeCosine) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, area, *solid, step_);
        }
        // Must run before the headroom filter. It makes a low obstacle walkable on the strength of
        // the walkable ground beneath it, and the headroom filter may then strike out that ground
        // because the obstacle hangs too close above.
        rcFilterLowHangingWalkableObstacles(&context, step_, *solid);
        rcFilterWalkableLowHeightSpans(&context, height_, *solid);
        if (!rcBuildCompactHeightfield(&context, height_, step_, *solid, ground)) return false;
        // Cutting before the erosion keeps the agent's radius clear of the keep-out boxes and the
        // outer bounds too.
        CutAway(context, ground);
        return rcErodeWalkableArea(&context, radius_, ground);
    }

    /// Removes the keep-out boxes, and what the last tiles hold beyond the bounds.
    void CutAway(rcContext& context, rcCompactHeightfield& ground) const {
        for (const NavGeometry::KeepOut& box : geometry_.keepOuts) {
            rcMarkConvexPolyArea(&context, &box.outline[0].x, static_cast<int>(box.outline.size()), box.bottom, box.top,
                                 RC_NULL_AREA, ground);
        }
        // Tiles have a fixed size, so the last ones reach past the bounds: 30 m of ground under
        // tiles of 24 m takes two, and the 18 m beyond the end are blanked here. The near sides
        // need no cut because the first tile begins at the lower bound.
        for (const int axis : {0, 2}) {
            Vec3 from(ground.bmin[0], ground.bmin[1], ground.bmin[2]);
            from[axis] = geometry_.bounds.Max()[axis];
            rcMarkBoxArea(&context, &from.x, ground.bmax, RC_NULL_AREA, ground);
        }
    }

    TileData Pack(glm::ivec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.detailMeshes = detail.meshes;
        params.detailVerts = detail.verts;
        params.detailVertsCount = detail.nverts;
        params.detailTris = detail.tris;
        params.detailTriCount = detail.ntris;
        params.tileX = tile.x;
        params.tileY = tile.y;
        // The contour step has already taken the border off these bounds, so neighbouring tiles
        // meet edge to edge.
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.walkableHeight = settings_.height;
        params.walkableRadius = settings_.radius;
        params.walkableClimb = settings_.step;
        params.cs = settings_.cellSize;
        params.ch = cellHeight_;
        TileData data;
        dtCreateNavMeshData(&params, &data.bytes, &data.size);
        return data;
    }

    const NavSettings& settings_;
    const NavGeometry& geometry_;
    // Stays at 0.05 m up to a height of 12.5 m and grows beyond that: a height of 25 m gives cells
    // of 0.1 m, so the headroom remains at 250 cells.
    float cellHeight_ = std::max(FinestCellHeight, settings_.height / MaxHeadroomCells);
    // In cells.
    int radius_ = static_cast<int>(std::ceil(settings_.radius / settings_.cellSize));
    // The margin lets erosion see walls just outside the tile. A radius of 0.45 m in cells of 0.25
    // m rounds up to 2, which gives a border of 5 and a field of 96 + 10 = 106 cells.
    int border_ = radius_ + 3;
    int height_ = RoundToInt(settings_.height / cellHeight_);
    int step_ = RoundToInt(settings_.step / cellHeight_);
    // Must stay the last member: members are built in the order of their declaration, and this one
    // is built from border_.
    TriangleGrid triangles_;
};

std::vector<TileData> BakeOnAllCores(const TileBaker& baker) {
    const glm::ivec2 count = baker.TileCount();
    std::vector<TileData> tiles(static_cast<size_t>(count.x * count.y));
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The threads draw tile numbers from one counter, so a thread with easy tiles simply takes
        // more of them. Each number is drawn once and the vector never grows, so the writes need
        // no lock.
        for (int i = next++; i < count.x * count.y; i = next++) {
            // Tiles are numbered row by row: with 5 in a row, number 7 is x 2, y 1.
            tiles[static_cast<size_t>(i)] = baker.Bake({i % count.x, i / count.x});
        }
    };
    std::vector<std::jthread> workers;
    // Counts from 1 because the calling thread works too. If the number of cores is unknown and
    // reported as 0, that thread bakes everything.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(work);
    work();
    // Destroying a jthread joins it, so every tile is finished before the vector is returned.
    workers.clear();
    return tiles;
}

}  // namespace

void BakeTiles(dtNavMesh& mesh, const NavSettings& settings, const NavGeometry& geometry) {
    // Testing for the valid case and negating it refuses NaN as well.
    if (!(settings.cellSize > 0 && settings.height > 0 && settings.radius >= 0 && settings.step >= 0)) {
        throw std::invalid_argument("cellSize and height must be positive, radius and step not negative");
    }
    const Vec3 span = glm::floor(geometry.bounds.size / (TileCells * settings.cellSize)) + 1.0f;
    // Tested in floating point, before the count becomes an int or memory is set aside for the
    // tiles. A negative size comes out below 1 and is refused as well.
    if (!(span.x >= 1 && span.z >= 1 && span.x * span.z <= MaxTiles)) {
        throw std::invalid_argument("the size is negative or too large for this cellSize");
    }

    const TileBaker baker(settings, geometry);
    const std::vector<TileData> tiles = BakeOnAllCores(baker);

    dtNavMeshParams params{};
    const Vec3 origin = geometry.bounds.Min();
    rcVcopy(params.orig, &origin.x);
    params.tileWidth = params.tileHeight = baker.TileSize();
    // The tile count is rounded up to a power of two so that it fills whole bits of the id: 5
    // tiles become 8, which take 3 of the 22 bits and leave 4194304 / 8 = 524288 polygons for
    // each.
    params.maxTiles = static_cast<int>(std::bit_ceil(tiles.size()));
    params.maxPolys = (1 << PolygonIdBits) / params.maxTiles;
    mesh.init(&params);
    bool complete = true;
    for (const TileData& tile : tiles) {
        // The flag hands the bytes to the mesh only if the tile is accepted; a refused one is
        // freed below. The loop runs to its end before anything is thrown, so that the later tiles
        // are handed over or freed too.
        if (!tile.bytes || dtStatusSucceed(mesh.addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
            continue;
        dtFree(tile.bytes);
        complete = false;
    }
    if (!complete) throw std::runtime_error("a tile of the navigation mesh is too intricate");
}

}  // namespace Dunvark
