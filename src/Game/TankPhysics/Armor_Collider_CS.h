#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// An unseen plate of armour: a solid shape whose mesh shows only while the tank is built.
class Armor_Collider_CS : public Component {
public:
    float damageMultiplier = 1;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
};

}  // namespace Dunvark::Maruvel::Dravik
