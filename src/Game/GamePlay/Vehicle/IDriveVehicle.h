#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Ref.h"

namespace Dunvark {

class Node;

enum class VehicleType { None, Tank, Helicopter };
ENUM_NAMES(VehicleType, None, Tank, Helicopter);

/// What makes a character a vehicle. Only the player's can be entered.
class IDriveVehicle {
public:
    virtual ~IDriveVehicle() = default;

    Ref<Node> VehicleGo;     ///< the node that carries the controller
    Ref<Node> ExitPosTrans;  ///< where the player is put on leaving
    VehicleType CurVehicleType = VehicleType::None;

    virtual void OnEnterVehicle() {}
    virtual void OnExitVehicle() {}
};

}  // namespace Dunvark
