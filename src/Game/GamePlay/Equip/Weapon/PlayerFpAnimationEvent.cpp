/*
 * Receives messages by name and forwards two of them: one to the weapon in use, the other as a
 * global event. Other names are ignored.
 */
#include "Game/GamePlay/Equip/Weapon/PlayerFpAnimationEvent.h"

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"

namespace Dunvark {

REGISTER_COMPONENT(PlayerFpAnimationEvent);

void PlayerFpAnimationEvent::OnMessage(const Message& message) {
    if (message.name == "OnAddOneBulletByAnimationEvent") OnAddOneBulletByAnimationEvent();
    if (message.name == "OnThrowGrenadeByAnimationEvent") OnThrowGrenadeByAnimationEvent();
}

void PlayerFpAnimationEvent::OnAddOneBulletByAnimationEvent() {
    // Looked up at each event, so the round goes to whichever weapon is in use at that moment, or
    // nowhere if there is none.
    const Ref<WeaponSlot> slot = GetNode().GetInChildren<WeaponSlot>();
    if (slot && slot->nowUsingWeapon) slot->nowUsingWeapon->OnAddOneBulletByAnimationEvent();
}

void PlayerFpAnimationEvent::OnThrowGrenadeByAnimationEvent() {
    Dispatcher::TriggerEvent(EventCode::OnThrowGrenadeSuccess);
}

}  // namespace Dunvark
