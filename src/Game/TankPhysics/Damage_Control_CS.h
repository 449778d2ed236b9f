#pragma once

#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

class Damage_Display_CS;

/// A tank's durability against the shells of Fire_Spawn_CS. At 0 the whole tank turns into a wreck.
class Damage_Control_CS : public TankPart {
public:
    float durability = 300;
    Ref<Damage_Display_CS> displayScript;  ///< the floating text, if any
    Ref<Node> dyingObject;                 ///< removed with the wreck, if any
    Ref<Node> bodyTransform;
    float initialDurability = 0;
    float currentDurability = 0;
    bool isDead = false;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void Get_Damage(float damageValue);
    void Get_Recovery(float recoveryValue);
    void Start_Destroying();

private:
    void Destroyed_Linkage() override;
    void Show();
};

}  // namespace Dunvark::Maruvel::Dravik
