#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

class Camera;
class PlayerVehicleTrigger;
class VehicleAmmoNode;
class WaypointMarkerUI;
struct WaypointSettings;

/// The screen marks of the player's free vehicles and of his team's nearest supply station.
class VehicleMarks final : public Component {
public:
    Ref<WaypointMarkerUI> PlayerTankWaypointMarker;
    Ref<WaypointMarkerUI> PlayerHelicopterWaypointMarker;
    Ref<WaypointMarkerUI> VehicleAmmoNodeWaypointMarker;
    AssetRef<WaypointSettings> PlayerVehicleWaypointSettings;
    float waypointTargetRefreshInterval = 0.25f;  ///< s between two choices of what to mark

    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override { UpdatePlayerVehicleWaypointMarks(); }

    void UpdatePlayerVehicleWaypointMarks();
    void HidePlayerVehicleWaypointMarks();
    /// The camera that the marks are seen through: the player's view, else his camera, else the main one.
    static Ref<Camera> GetAvailableWaypointCamera();
    /// A living vehicle of the player's of that type, which he is not in.
    static bool IsValidWaypointVehicleTrigger(Ref<PlayerVehicleTrigger> trigger, VehicleType vehicleType);
    /// A station of the player's team, in a battle with vehicles for it to serve.
    static bool IsValidVehicleAmmoNodeForPlayerTeam(Ref<VehicleAmmoNode> node);
    static Ref<PlayerVehicleTrigger> GetAlivePlayerVehicleTrigger(VehicleType vehicleType);
    /// The nearest valid station.
    static Ref<VehicleAmmoNode> GetAvailableVehicleAmmoNodeForPlayerTeam(Vec3 fromPos);
    void RefreshCachedWaypointTargets(Vec3 fromPos);

private:
    bool AreCachedTargetsStale() const;
    /// Hides the marker without a target or when it is farther than `maxDistance`.
    void Mark(Ref<WaypointMarkerUI> marker, Ref<Node> target, float maxDistance, Ref<Camera> camera) const;

    Ref<PlayerVehicleTrigger> cachedTankWaypointTrigger;
    Ref<PlayerVehicleTrigger> cachedHelicopterWaypointTrigger;
    Ref<VehicleAmmoNode> cachedVehicleAmmoNodeWaypoint;
    double nextWaypointTargetRefreshTime = 0;  ///< scaled s
};

}  // namespace Dunvark
