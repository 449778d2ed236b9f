/*
 * Eases the node's local rotation towards a pitch and yaw taken from this frame's mouse axes.
 */
#include "Game/GamePlay/Player/Sway/WeaponRotationSway.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponRotationSway);

void WeaponRotationSway::DeclareFields(Fields& fields) {
    FIELD(smooth);
    FIELD(multiplier);
}

void WeaponRotationSway::OnFrame() {
    const Quat target = AngleAxis(-Input().Axis("Mouse Y") * multiplier, Axis::Right) *
                        AngleAxis(Input().Axis("Mouse X") * multiplier, Axis::Up);
    // The target holds no rest rotation, so with the mouse still the node goes back to no local
    // rotation.
    GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), target, Time().Delta() * smooth));
}

}  // namespace Dunvark
