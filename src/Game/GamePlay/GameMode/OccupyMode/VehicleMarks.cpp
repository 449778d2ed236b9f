/*
 * Keeps three markers on the screen: the player's tank, his helicopter and the nearest ammo
 * station of his team. The targets are searched for at intervals and cached, while the markers are
 * moved on every update. A cached target that stops being valid forces a new search at once.
 * Without a usable camera or the settings all three markers are hidden.
 */
#include "Game/GamePlay/GameMode/OccupyMode/VehicleMarks.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/GamePlay/Vehicle/VehicleAmmoNode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/WaypointMarkers/WaypointMarkerUI.h"
#include "Game/WaypointMarkers/WaypointSettings.h"

namespace Dunvark {
namespace {

// The floor for the configured interval: a setting of 0 still gives at most 20 timed searches a
// second.
constexpr double MinRefreshInterval = 0.05;  // s

bool IsUsable(Ref<Camera> camera) { return camera && camera->IsRunning(); }

Ref<Camera> MainCamera() {
    const Ref<Node> tagged = CurrentWorld().FindWithTag(Const::Tags::MainCamera);
    return tagged ? tagged->Get<Camera>() : Ref<Camera>();
}

}  // namespace

REGISTER_COMPONENT(VehicleMarks);

void VehicleMarks::DeclareFields(Fields& fields) {
    FIELD(PlayerTankWaypointMarker);
    FIELD(PlayerHelicopterWaypointMarker);
    FIELD(VehicleAmmoNodeWaypointMarker);
    FIELD(PlayerVehicleWaypointSettings);
    FIELD(waypointTargetRefreshInterval);
}

void VehicleMarks::UpdatePlayerVehicleWaypointMarks() {
    const Ref<Camera> camera = GetAvailableWaypointCamera();
    // Mark uses both the camera and the settings without a check, so neither may be missing past
    // this line.
    if (!camera || !PlayerVehicleWaypointSettings) return HidePlayerVehicleWaypointMarks();
    // Only a target that was found can be stale. One that was not found, such as a tank that has
    // yet to appear, waits for the next timed search.
    if (Time().Now() >= nextWaypointTargetRefreshTime || AreCachedTargetsStale()) {
        RefreshCachedWaypointTargets(camera->GetNode().Position());
    }
    const float range = PlayerVehicleWaypointSettings->MaxVisibleDistance;
    const auto vehicleOf = [](Ref<PlayerVehicleTrigger> trigger) {
        return trigger && trigger->Vehicle ? trigger->Vehicle->VehicleGo : Ref<Node>();
    };
    Mark(PlayerTankWaypointMarker, vehicleOf(cachedTankWaypointTrigger), range, camera);
    Mark(PlayerHelicopterWaypointMarker, vehicleOf(cachedHelicopterWaypointTrigger), range, camera);
    const Ref<Node> station = cachedVehicleAmmoNodeWaypoint ? &cachedVehicleAmmoNodeWaypoint->GetNode() : nullptr;
    // The station has no distance limit, unlike the vehicles.
    Mark(VehicleAmmoNodeWaypointMarker, station, Infinity, camera);
}

void VehicleMarks::HidePlayerVehicleWaypointMarks() {
    for (const Ref<WaypointMarkerUI>& marker :
         {PlayerTankWaypointMarker, PlayerHelicopterWaypointMarker, VehicleAmmoNodeWaypointMarker}) {
        ToolKit::Deactivate(marker);
    }
}

Ref<Camera> VehicleMarks::GetAvailableWaypointCamera() {
    // The order is the preference: the mode's own camera, then the player's. The search by tag
    // below is the last resort.
    for (const Ref<Camera>& camera : {GameHelper::OccupyModeOutScreenPointCam, GameHelper::PlayerMainCam}) {
        if (IsUsable(camera)) return camera;
    }
    const Ref<Camera> main = MainCamera();
    return IsUsable(main) ? main : nullptr;
}

bool VehicleMarks::IsValidWaypointVehicleTrigger(Ref<PlayerVehicleTrigger> trigger, VehicleType vehicleType) {
    if (!trigger || !trigger->Vehicle || !trigger->IsLivingPlayerVehicle(vehicleType)) return false;
    const Ref<Node> vehicle = trigger->Vehicle->VehicleGo;
    // The vehicle that the player is using gets no marker.
    return vehicle && vehicle->IsActive() && !GameHelper::IsUseTargetVehicle_Player(vehicle);
}

bool VehicleMarks::IsValidVehicleAmmoNodeForPlayerTeam(Ref<VehicleAmmoNode> node) {
    // A station only serves vehicles: in a battle without them, a mark would lead the player to nothing.
    return node && node->GetNode().IsActive() && node->SupplyTeam == GameHelper::PlayerChooseTeam() &&
           GameHelper::HasVehicle();
}

// Takes the first valid trigger in the list, not the nearest one, so the marker does not depend on
// where the camera is.
Ref<PlayerVehicleTrigger> VehicleMarks::GetAlivePlayerVehicleTrigger(VehicleType vehicleType) {
    for (const Ref<PlayerVehicleTrigger>& trigger : PlayerVehicleTrigger::ActiveTriggers) {
        if (IsValidWaypointVehicleTrigger(trigger, vehicleType)) return trigger;
    }
    return {};
}

Ref<VehicleAmmoNode> VehicleMarks::GetAvailableVehicleAmmoNodeForPlayerTeam(Vec3 fromPos) {
    Ref<VehicleAmmoNode> nearest;
    float nearestDistance = Infinity;
    for (const Ref<VehicleAmmoNode>& station : VehicleAmmoNode::ActiveNodes) {
        if (!IsValidVehicleAmmoNodeForPlayerTeam(station)) continue;
        const float distance = Distance(fromPos, station->GetNode().Position());
        // At equal distance the station found first is kept.
        if (distance >= nearestDistance) continue;
        nearest = station;
        nearestDistance = distance;
    }
    return nearest;
}

void VehicleMarks::RefreshCachedWaypointTargets(Vec3 fromPos) {
    cachedTankWaypointTrigger = GetAlivePlayerVehicleTrigger(VehicleType::Tank);
    cachedHelicopterWaypointTrigger = GetAlivePlayerVehicleTrigger(VehicleType::Helicopter);
    cachedVehicleAmmoNodeWaypoint = GetAvailableVehicleAmmoNodeForPlayerTeam(fromPos);
    // The next search is timed from now and not from the planned time, so an early search for a
    // stale target also puts off the regular one.
    nextWaypointTargetRefreshTime =
        Time().Now() + std::max(MinRefreshInterval, static_cast<double>(waypointTargetRefreshInterval));
}

// Applies the same tests as the search itself, so a target is dropped for the reasons that would
// keep it from being chosen.
bool VehicleMarks::AreCachedTargetsStale() const {
    return (cachedTankWaypointTrigger &&
            !IsValidWaypointVehicleTrigger(cachedTankWaypointTrigger, VehicleType::Tank)) ||
           (cachedHelicopterWaypointTrigger &&
            !IsValidWaypointVehicleTrigger(cachedHelicopterWaypointTrigger, VehicleType::Helicopter)) ||
           (cachedVehicleAmmoNodeWaypoint && !IsValidVehicleAmmoNodeForPlayerTeam(cachedVehicleAmmoNodeWaypoint));
}

void VehicleMarks::Mark(Ref<WaypointMarkerUI> marker, Ref<Node> target, float maxDistance, Ref<Camera> camera) const {
    if (!marker) return;
    const float distance = target ? Distance(camera->GetNode().Position(), target->Position()) : Infinity;
    // The missing target needs its own test: its distance is Infinity, which is not greater than
    // the station's unlimited range. A target exactly at the limit is still shown.
    if (!target || distance > maxDistance) return marker->GetNode().SetActive(false);
    marker->ShowAt(target->Position(), camera, *PlayerVehicleWaypointSettings, distance);
}

}  // namespace Dunvark
