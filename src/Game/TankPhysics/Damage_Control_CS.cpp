/*
 * Keeps a tank's durability between 0 and its starting value and passes changes to the optional
 * display. A hit that leaves nothing skips the display and broadcasts the destruction instead,
 * after which damage and recovery are both ignored.
 */
#include "Game/TankPhysics/Damage_Control_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Damage_Display_CS.h"
#include "Game/TankPhysics/ID_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Damage_Control_CS);

void Damage_Control_CS::DeclareFields(Fields& fields) {
    FIELD(durability);
    FIELD(displayScript);
    FIELD(dyingObject);
}

void Damage_Control_CS::OnStart() {
    if (const auto tank = GetNode().GetInParents<ID_Control_CS>()) {
        // Must come before the next line, which reads what the tank has found.
        tank->FindReferences();
        bodyTransform = tank->bodyTransform;
    }
    initialDurability = currentDurability = durability;
    if (displayScript) displayScript->damageControlScript = this;
}

void Damage_Control_CS::Get_Damage(float damageValue) {
    if (isDead) return;
    const float left = currentDurability - damageValue;
    // With 50 left, a hit of 80 gives -30, which is held at 0 and destroys the tank.
    currentDurability = std::clamp(left, 0.0f, initialDurability);
    if (currentDurability > 0) return Show();
    Start_Destroying();
}

void Damage_Control_CS::Get_Recovery(float recoveryValue) {
    // A wreck stays one.
    if (isDead) return;
    currentDurability = std::clamp(currentDurability + recoveryValue, 0.0f, initialDurability);
    Show();
}

void Damage_Control_CS::Show() {
    if (displayScript) displayScript->Get_Damage(currentDurability, initialDurability);
}

void Damage_Control_CS::Start_Destroying() {
    // Set before the broadcast, so damage that arrives during it can't start a second destruction.
    isDead = true;
    // The message goes out from the tank's root when there is one, so parts outside this node get
    // it too.
    const auto tank = GetNode().GetInParents<ID_Control_CS>();
    (tank ? tank->GetNode() : GetNode()).Broadcast(DestroyedMessage);
}

void Damage_Control_CS::Destroyed_Linkage() {
    if (displayScript) displayScript->GetNode().Destroy();
    if (dyingObject) dyingObject->Destroy();
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
