/*
 * Looks for a player around the box on each frame and hands the first one found to the box's
 * TriggerSpecialWeapon. The box itself decides whether he needs anything.
 */
#include "Game/GamePlay/Equip/Weapon/SpecialWeaponTrigger.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/SpecialWeaponLogic.h"
#include "Game/GamePlay/Player/PlayerLogic.h"

namespace Dunvark {

namespace {

constexpr float Reach = 0.8f;  // m

}  // namespace

REGISTER_COMPONENT(SpecialWeaponTrigger);

void SpecialWeaponTrigger::DeclareFields(Fields& fields) {
    FIELD(SpecialWeaponLogic);
    FIELD(PlayerCheckLayer);
}

void SpecialWeaponTrigger::OnFrame() {
    // The cheap tests come first, so no physics query runs while the box is in flight or cooling
    // down.
    if (!SpecialWeaponLogic || !SpecialWeaponLogic->IsLanded || SpecialWeaponLogic->IsInCooldown) return;
    for (const Ref<Shape>& shape : OverlapSphere(GetNode().Position(), Reach, PlayerCheckLayer)) {
        // Shapes without a PlayerLogic are passed over. The return ends the search, so one frame
        // makes at most one offer.
        if (const Ref<PlayerLogic> player = shape->GetNode().Get<PlayerLogic>())
            return SpecialWeaponLogic->TriggerSpecialWeapon(*player);
    }
}

}  // namespace Dunvark
