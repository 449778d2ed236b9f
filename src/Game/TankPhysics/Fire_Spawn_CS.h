#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scheduling/Routine.h"

namespace Dunvark::Maruvel::Dravik {

/// The muzzle, from which shells leave.
class Fire_Spawn_CS : public Component {
public:
    AssetRef<Template> bulletTemplate;
    AssetRef<Template> fireTemplate;  ///< the flash, left at the muzzle
    float attackForce = 100;          ///< durability that a square hit takes
    float bulletVelocity = 250;       ///< m/s
    float spawnOffset = 1;            ///< m ahead of the muzzle

    void DeclareFields(Fields& fields) override;
    /// Needs both templates.
    void Fire_Linkage();

private:
    Routine Fire();
};

}  // namespace Dunvark::Maruvel::Dravik
