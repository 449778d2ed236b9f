/*
 * Scales a hit by the body part it struck and passes it to the damageable found at or above the
 * node. It also raises an event when the player's shot to the head is what kills an AI soldier.
 */
#include "Game/GamePlay/Equip/Weapon/HitPart.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"

namespace Dunvark {

namespace {

constexpr float HeadFactor = 1.5f;
constexpr float LimbFactor = 0.75f;

float DamageFactor(HitPartType part) {
    if (part == HitPartType::Head) return HeadFactor;
    return part == HitPartType::Arm || part == HitPartType::Leg ? LimbFactor : 1;
}

bool IsAISoldier(Ref<CharacterBase> character) {
    return character && character->UID != PlayerUID && !character->GetNode().Get<IDriveVehicle>();
}

}  // namespace

REGISTER_COMPONENT(HitPart);

void HitPart::DeclareFields(Fields& fields) { FIELD(CurHitPartType); }

// Looked up once; if there is none, every later hit on this part does nothing.
void HitPart::OnStart() { damageable = GetNode().GetInParents<IDamageable>(); }

void HitPart::TakeDamage(int damage, int uid, CharacterTeam damageTeam, DamageType damageType) {
    if (!damageable) return;
    // Has to be settled before BeHit: a target that was dead already would otherwise count as a
    // fresh kill.
    const bool mayBeHeadshotKill = uid == PlayerUID && CurHitPartType == HitPartType::Head &&
                                   IsAISoldier(damageable.As<CharacterBase>()) && !damageable->IsDead();
    // The fraction is cut off: 35 damage gives 52 to the head and 26 to a limb, and 1 damage to a
    // limb gives 0.
    damageable->BeHit(static_cast<int>(DamageFactor(CurHitPartType) * static_cast<float>(damage)), uid, damageTeam,
                      damageType);
    if (mayBeHeadshotKill && damageable->IsDead())
        Dispatcher::TriggerEvent(EventCode::OnEnemyHumanHeadshotKilledByPlayer);
}

}  // namespace Dunvark
