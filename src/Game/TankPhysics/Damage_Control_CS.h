#pragma once

#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// A tank's durability against the shells of Fire_Spawn_CS.
class Damage_Control_CS : public TankPart {
public:
    float durability = 300;
    float currentDurability = 0;

    void DeclareFields(Fields& fields) override;
    void OnStart() override { currentDurability = durability; }
    void Get_Damage(float damageValue);
    void Get_Recovery(float recoveryValue) { Get_Damage(-recoveryValue); }
    void Start_Destroying();

private:
    void Destroyed_Linkage() override { Destroy(); }

    bool isDead = false;
};

}  // namespace Dunvark::Maruvel::Dravik
