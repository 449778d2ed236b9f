#pragma once

#include <DetourPathCorridor.h>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/Private/NavMesh.h"

namespace Dunvark {

/// A place on a mesh and the path that leads on from it.
class NavRoute {
public:
    NavRoute();

    /// Starts anew from there, without a path.
    void Reset(NavPoint start);
    void Plan(NavMesh& mesh, Vec3 destination);
    /// Forgets the path but not its end.
    void Drop();
    void Invalidate();
    /// Slides towards `position` as far as the mesh allows, and returns the point reached, on the ground.
    Vec3 MoveTo(NavMesh& mesh, Vec3 position);

    bool Exists() const { return exists_; }
    PathStatus Status() const { return status_; }
    Vec3 Destination() const { return destination_; }
    Vec3 End() const { return end_; }
    Vec3 NextCorner() const { return corner_; }
    float RemainingFrom(Vec3 position) const { return exists_ ? Length(Flat(corner_ - position)) + beyondCorner_ : 0; }

private:
    void FindCorner(NavMesh& mesh);
    void Measure(NavMesh& mesh);

    dtPathCorridor corridor_;
    bool exists_ = false;
    PathStatus status_ = PathStatus::Complete;
    Vec3 destination_{0};
    Vec3 end_{0};
    Vec3 corner_{0};
    float beyondCorner_ = 0;  ///< m from the next corner to the end
    int movesSinceShortcut_ = 0;
};

}  // namespace Dunvark
