/*
 * A target for test scenes that keeps count of the hits it accepts. BeHit lowers the hit points,
 * raises the events for the player's hits and, at zero, plays the death animation.
 */
#include "Harness/Range/RangeTarget.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

REGISTER_COMPONENT(RangeTarget);

void RangeTarget::DeclareFields(Fields& fields) {
    FIELD(hitPoints);
    FIELD(UID);
    FIELD(Team);
    FIELD(BodyRootCollider);
    FIELD(BodyMidTrans);
}

void RangeTarget::OnCreate() {
    SetMaxHp(hitPoints);
    SetCurHp(hitPoints);
}

void RangeTarget::BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType) {
    // Ignored hits leave no trace: no count, no damage, no event.
    if (IgnoresHitsFrom(damageTeam)) return;
    ++hitCount;
    // Stops at zero: 30 points hit for 50 leave 0, not -20.
    SetCurHp(std::max(CurHp() - damage, 0));
    // Only the player's hits raise events, and the hit is reported before the kill.
    if (hitSourceCharacterUID == PlayerUID) {
        Dispatcher::TriggerEvent(EventCode::OnPlayerHitEnemy);
        if (IsDead()) Dispatcher::TriggerEvent(EventCode::OnEnemyKilledByPlayer);
    }
    if (IsDead()) OnDead();
}

void RangeTarget::OnDead() { GetNode().Get<Animator>()->CrossFade("die", 0.1f); }

}  // namespace Dunvark
