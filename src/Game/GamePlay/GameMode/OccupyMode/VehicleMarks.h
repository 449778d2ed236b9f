#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

class WaypointMarkerUI;
struct WaypointSettings;

/// The screen marks of the player's free vehicles and of his team's nearest supply station.
class VehicleMarks final : public Component {
public:
    Ref<WaypointMarkerUI> PlayerTankWaypointMarker;
    Ref<WaypointMarkerUI> PlayerHelicopterWaypointMarker;
    Ref<WaypointMarkerUI> VehicleAmmoNodeWaypointMarker;
    AssetRef<WaypointSettings> PlayerVehicleWaypointSettings;

    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;

private:
    /// Hides the marker without a target or a camera.
    void Mark(Ref<WaypointMarkerUI> marker, Ref<Node> target, float maxDistance) const;
};

}  // namespace Dunvark
