/*
 * Keeps the marks in step with the soldier's state by setting all of them every late frame. The
 * aim and crouch flags are read directly, while the weapon is remembered from the last event that
 * named one.
 */
#include "Game/UI/Other/ControlMarks.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/MyFramework/Core/EventCode.h"

namespace Dunvark {

REGISTER_COMPONENT(ControlMarks);

void ControlMarks::DeclareFields(Fields& fields) {
    FIELD(aimMark);
    FIELD(crouchMark);
    FIELD(inHandMarks);
}

void ControlMarks::OnEnable() { listeners_.Add(EventCode::OnSetCurUseWeapon, this, &ControlMarks::OnSetCurUseWeapon); }

void ControlMarks::OnLateFrame() {
    aimMark->SetActive(JoystickRight::IsAim);
    crouchMark->SetActive(JoystickRight::IsCrouch);
    int slot = 0;
    // Compared before counting up, so the first mark stands for slot 0. With no weapon, all go
    // dark.
    for (const Ref<Node> mark : inHandMarks) mark->SetActive(inHand_ && inHand_->weaponSlotIdx == slot++);
}

void ControlMarks::OnSetCurUseWeapon(Ref<WeaponBase> weapon, bool isInVehicle) {
    // Vehicle weapons and empty events are ignored, so the soldier's own card stays lit while he
    // drives.
    if (weapon && !isInVehicle) inHand_ = weapon;
}

}  // namespace Dunvark
