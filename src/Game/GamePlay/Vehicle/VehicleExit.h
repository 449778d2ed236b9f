#pragma once

#include "Engine/Core/Math.h"

namespace Dunvark {

class Node;

/// Where the feet of a soldier who leaves `vehicle` go: `wanted` if he can get there from the vehicle's `middle` and
/// has room, otherwise another side, and failing that the roof.
Vec3 FindVehicleExit(Node& vehicle, Vec3 middle, Vec3 wanted);

}  // namespace Dunvark
