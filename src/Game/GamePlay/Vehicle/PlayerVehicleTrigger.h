#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class CharacterBase;
class IDriveVehicle;
enum class VehicleType;

/// Marks the shape on its node as the zone from which the vehicle above it can be entered.
class PlayerVehicleTrigger : public Component {
public:
    /// Every one that is enabled.
    static inline std::vector<Ref<PlayerVehicleTrigger>> ActiveTriggers;

    Ref<IDriveVehicle> Vehicle;
    Ref<CharacterBase> VehicleCharacter;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsValidPlayerVehicle() const;
    bool IsLivingPlayerVehicle(VehicleType type) const;
};

}  // namespace Dunvark
