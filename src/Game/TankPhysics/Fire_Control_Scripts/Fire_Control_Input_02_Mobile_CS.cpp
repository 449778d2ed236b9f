/*
 * Turns the touch flags in Key_Bindings_CS into calls of the owner's Fire(), with isAimButtonDown
 * remembering a held aim button between polls.
 */
#include "Game/TankPhysics/Fire_Control_Scripts/Fire_Control_Input_02_Mobile_CS.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Fire_Control_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Fire_Control_Input_02_Mobile_CS);

void Fire_Control_Input_02_Mobile_CS::Get_Input() {
    if (!GameHelper::IsDriveTank_Player()) return;
    // Aim outranks fire: no shot leaves while it is held, and its release fires once.
    if (Key_Bindings_CS::IsAimButtonPressing) {
        isAimButtonDown = true;
    } else if (isAimButtonDown) {
        isAimButtonDown = false;
        owner->Fire();
    } else if (Key_Bindings_CS::IsFireButtonPressing) {
        owner->Fire();
    }
}

}  // namespace Dunvark::Maruvel::Dravik
