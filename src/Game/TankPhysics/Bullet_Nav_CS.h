#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Dunvark::Maruvel::Dravik {

/// A shell. It finds its hit by a ray one physics step ahead, and hurts less the more it grazes.
class Bullet_Nav_CS : public Component {
public:
    float lifeTime = 5;  ///< s
    AssetRef<Template> brokenObject;
    float attackForce = 0;

    void DeclareFields(Fields& fields) override;
    void OnPhysicsStep() override;
};

}  // namespace Dunvark::Maruvel::Dravik
