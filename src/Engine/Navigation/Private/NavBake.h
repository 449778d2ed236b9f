#pragma once

#include <DetourNavMesh.h>

#include "Engine/Navigation/NavSettings.h"
#include "Engine/Navigation/Private/NavGeometry.h"

namespace Dunvark {

/// Fills an empty mesh with polygons whose flags are 0. Tiles are baked on several threads and added in a fixed
/// order, so the result is always the same. Throws for settings that cannot be baked.
void BakeTiles(dtNavMesh& mesh, const NavSettings& settings, const NavGeometry& geometry);

}  // namespace Dunvark
