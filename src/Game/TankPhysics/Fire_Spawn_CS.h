#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Dunvark::Maruvel::Dravik {

/// The muzzle, from which shells leave.
class Fire_Spawn_CS : public Component {
public:
    AssetRef<Template> bulletTemplate;
    AssetRef<Template> fireTemplate;
    float attackForce = 100;
    float bulletVelocity = 250;  ///< m/s
    float spawnOffset = 1;       ///< m

    void DeclareFields(Fields& fields) override;
    void Fire_Linkage();
};

}  // namespace Dunvark::Maruvel::Dravik
