/*
 * Moves the node against the look input and eases it back to where it stood at OnStart. OnFrame
 * tracks the aim key and OnLateFrame applies the shift, both through Approach, with separate
 * amounts for aiming.
 */
#include "Game/GamePlay/Player/Sway/WeaponSway.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponSway);

void WeaponSway::DeclareFields(Fields& fields) {
    FIELD(notAimAmount);
    FIELD(notAimMaxAmount);
    FIELD(notAimSmooth);
    FIELD(aimAmount);
    FIELD(aimMaxAmount);
    FIELD(aimSmooth);
    FIELD(toZeroSmooth);
}

void WeaponSway::OnStart() { initialPosition = GetNode().LocalPosition(); }

void WeaponSway::OnFrame() {
    // Only presses and releases change the flag, and a release in the same frame as a press wins.
    if (InputMgr::Instance().GetKeyDown_Aim()) isInAim = true;
    if (InputMgr::Instance().GetKeyUp_Aim()) isInAim = false;
    // Comes on top of the pull in OnLateFrame. At the default rates of 20 against 2 the node
    // settles near its parent's origin.
    if (isInAim) Approach(Vec3(0), toZeroSmooth);
}

void WeaponSway::OnLateFrame() {
    const InputMgr& input = InputMgr::Instance();
    const Vec3 look{input.GetMouseHorizontalValue(), input.GetMouseVerticalValue(), 0};
    const float amount = isInAim ? aimAmount : notAimAmount;
    const float maxAmount = isInAim ? aimMaxAmount : notAimMaxAmount;
    // Not aiming, a look of 3 gives 3 * 0.02 = 0.06, cut to 0.04 on that axis.
    Approach(initialPosition + glm::clamp(-look * amount, -maxAmount, maxAmount), isInAim ? aimSmooth : notAimSmooth);
}

void WeaponSway::Approach(Vec3 target, float rate) {
    GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), target, Time().Delta() * rate));
}

}  // namespace Dunvark
