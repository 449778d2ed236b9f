#pragma once

#include "Engine/Physics/Contact.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class RigidBody;

/// A zone on a player's vehicle that runs down the enemies it meets.
class VehicleColDamageDetecter final : public Component, public IContactListener {
public:
    Ref<RigidBody> checkVelocityRg;
    Ref<Node> VehicleGo;

    void DeclareFields(Fields& fields) override;
    void OnZoneEnter(Shape& other) override;
};

}  // namespace Dunvark
