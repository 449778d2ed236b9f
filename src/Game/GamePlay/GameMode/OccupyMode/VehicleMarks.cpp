#include "Game/GamePlay/GameMode/OccupyMode/VehicleMarks.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/GamePlay/Vehicle/VehicleAmmoNode.h"
#include "Game/WaypointMarkers/WaypointMarkerUI.h"
#include "Game/WaypointMarkers/WaypointSettings.h"

namespace Dunvark {
namespace {

Ref<Node> FreeVehicle(VehicleType type) {
    for (const Ref<PlayerVehicleTrigger>& trigger : PlayerVehicleTrigger::ActiveTriggers) {
        if (!trigger->IsLivingPlayerVehicle(type)) continue;
        if (!GameHelper::IsUseTargetVehicle_Player(trigger->Vehicle->VehicleGo)) return trigger->Vehicle->VehicleGo;
    }
    return {};
}

Ref<Node> NearestOwnStation(Vec3 from) {
    Ref<Node> nearest;
    for (const Ref<VehicleAmmoNode>& station : VehicleAmmoNode::ActiveNodes) {
        if (station->SupplyTeam != GameHelper::PlayerChooseTeam()) continue;
        Node& node = station->GetNode();
        if (!nearest || Distance(from, node.Position()) < Distance(from, nearest->Position())) nearest = &node;
    }
    return nearest;
}

}  // namespace

REGISTER_COMPONENT(VehicleMarks);

void VehicleMarks::DeclareFields(Fields& fields) {
    FIELD(PlayerTankWaypointMarker);
    FIELD(PlayerHelicopterWaypointMarker);
    FIELD(VehicleAmmoNodeWaypointMarker);
    FIELD(PlayerVehicleWaypointSettings);
}

void VehicleMarks::OnLateFrame() {
    const Ref<Camera> camera = GameHelper::OccupyModeOutScreenPointCam;
    const bool stationsServe = camera && GameHelper::HasVehicle();
    const float range = PlayerVehicleWaypointSettings ? PlayerVehicleWaypointSettings->MaxVisibleDistance : 0;
    Mark(PlayerTankWaypointMarker, FreeVehicle(VehicleType::Tank), range);
    Mark(PlayerHelicopterWaypointMarker, FreeVehicle(VehicleType::Helicopter), range);
    Mark(VehicleAmmoNodeWaypointMarker, stationsServe ? NearestOwnStation(camera->GetNode().Position()) : nullptr,
         Infinity);
}

void VehicleMarks::Mark(Ref<WaypointMarkerUI> marker, Ref<Node> target, float maxDistance) const {
    if (!marker) return;
    const Ref<Camera> camera = GameHelper::OccupyModeOutScreenPointCam;
    if (!target || !camera || !camera->IsRunning() || !PlayerVehicleWaypointSettings)
        return marker->GetNode().SetActive(false);
    const float distance = Distance(camera->GetNode().Position(), target->Position());
    if (distance > maxDistance) return marker->GetNode().SetActive(false);
    marker->ShowAt(target->Position(), camera, *PlayerVehicleWaypointSettings, distance);
}

}  // namespace Dunvark
