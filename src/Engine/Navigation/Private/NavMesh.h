#pragma once

#include <DetourNavMeshQuery.h>

#include "Engine/Navigation/NavSettings.h"
#include "Engine/Navigation/Private/NavGeometry.h"
#include "Engine/Navigation/Private/TriangleGrid.h"

namespace Dunvark {

struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// A baked mesh and the means to search it.
class NavMesh {
public:
    /// Throws when the settings cannot be baked or a seed is not on the ground.
    NavMesh(const NavSettings& settings, const NavGeometry& geometry);

    const NavSettings& Settings() const { return settings_; }
    dtNavMeshQuery* Query() { return &query_; }
    /// Passes the polygons that a seed reaches.
    const dtQueryFilter* Filter() const { return &reachable_; }

    std::optional<NavPoint> Nearest(Vec3 point, float radius) const;
    /// Moves a point of the mesh, which only roughly follows kerbs and stairs, onto the shape beneath.
    Vec3 OnGround(Vec3 point) const;
    std::vector<Vec3> Triangles() const;

private:
    void MarkReachable(Vec3 seed);

    NavSettings settings_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter reachable_;
    Bounds bounds_;  ///< of what is reachable
    std::optional<TriangleGrid> ground_;
};

}  // namespace Dunvark
