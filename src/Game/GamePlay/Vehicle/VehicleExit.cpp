/*
 * Finds a place for a soldier who leaves a vehicle. The wanted point comes first, then points
 * around the vehicle at two distances, and last a point above it. A side point needs a free line
 * from the vehicle's middle and room for a standing body.
 */
#include "Game/GamePlay/Vehicle/VehicleExit.h"

#include "Engine/Assets/Layers.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

// Metres.
const Vec3 SoldierHalfSize{0.4f, 0.8f, 0.4f};  // from the shins up, so that a kerb is no obstacle
// The box spans 0.3 m to 1.9 m above the feet.
constexpr float SoldierMiddle = 1.1f;
constexpr float Clearance = 0.05f;
constexpr float GroundReach = 2.5f;
constexpr float RoofHeight = 3;
constexpr float SideDistances[] = {3, 4.5f};
constexpr float SideTurns[] = {0, 180, 45, -45, 135, -135, 90, -90};  // degrees from the wanted side

QueryFilter Solids() {
    LayerMask layers;
    for (const char* name : {"Default", "Vehicle", "Body", "Bounds"})
        layers = layers | LayerMask::Of(LayerByName(name));
    return {layers, Zones::Skip};
}

bool CanReach(Node& vehicle, Vec3 from, Vec3 to) {
    QueryFilter others = Solids();
    // The line starts inside the vehicle, which would otherwise block it.
    others.ignore = &vehicle;
    return !CastLine(from, to, others);
}

bool HasRoom(Vec3 feet) {
    return OverlapBox(feet + Axis::Up * SoldierMiddle, SoldierHalfSize, NoRotation, Solids()).empty();
}

/// The point itself when it is high in the air.
Vec3 GroundBelow(Vec3 point) {
    const std::optional<Hit> ground = CastRay(point, -Axis::Up, GroundReach, Solids());
    return ground ? ground->point + Axis::Up * Clearance : point;
}

}  // namespace

Vec3 FindVehicleExit(Node& vehicle, Vec3 middle, Vec3 wanted) {
    if (CanReach(vehicle, middle, wanted) && HasRoom(wanted)) return wanted;
    const Quat wantedSide = LookRotation(Flat(wanted - middle));
    for (const float distance : SideDistances) {
        // All eight directions are tried at 3 m before any at 4.5 m.
        for (const float turn : SideTurns) {
            const Vec3 beside = middle + AngleAxis(turn, Axis::Up) * wantedSide * Axis::Forward * distance;
            if (!CanReach(vehicle, middle, beside)) continue;
            if (const Vec3 feet = GroundBelow(beside); HasRoom(feet)) return feet;
        }
    }
    // The last resort skips the room test. The ray down covers 2.5 m of the 3 m, so it finds a
    // roof at least 0.5 m above the middle.
    return GroundBelow(middle + Axis::Up * RoofHeight);
}

}  // namespace Dunvark
