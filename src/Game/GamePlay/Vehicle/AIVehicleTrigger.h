#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

class CharacterBase;
class IDriveVehicle;

/// Marks its node as part of the AI vehicle above it.
class AIVehicleTrigger final : public Component {
public:
    Ref<IDriveVehicle> Vehicle;
    Ref<CharacterBase> VehicleCharacter;

    void OnCreate() override;

    bool IsValidAIVehicle() const;
};

}  // namespace Dunvark
