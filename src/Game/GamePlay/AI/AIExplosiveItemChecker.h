#pragma once

#include "Engine/Physics/Contact.h"
#include "Game/GamePlay/Equip/Weapon/ExplosiveProjectile.h"
#include "Game/GamePlay/Misc/CharacterBase.h"

namespace Dunvark {

/// The rockets, shells and grenades of the AI. Take one, say whose it is, then launch it.
class AIExplosiveItemChecker : public ExplosiveProjectile, public IContactListener {
public:
    LayerMask CheckCollideLayer;                  ///< what the box round it reacts to
    LayerMask TakeDamageLayer;                    ///< what the blast finds, and what its effect is put on
    Vec3 CheckCollideBoxSize{0.1f, 0.1f, 0.45f};  ///< m
    float TakeDamageRadius = 5;                   ///< m
    float LaunchForce = 45;                       ///< m/s
    int DamageSourceUID = NoUID;                  ///< NoUID hurts nobody
    int Damage = 0;
    CharacterTeam Team = CharacterTeam::White;

    /// From the pool and placed at the muzzle. Empty outside a battle.
    static Ref<AIExplosiveItemChecker> TakeAt(GoPoolType pool, const Node& muzzle);
    /// Towards the target's middle, or straight ahead when it has none.
    static Vec3 AimFrom(const Node& muzzle, const CharacterBase& target);

    void DeclareFields(Fields& fields) override;
    void OnFrame() override { CheckCanColItems(); }
    /// Catches what it would fly through between two tests of its box.
    void OnContactEnter(const Contact& contact) override;

    /// The direction's length scales the speed.
    void Launch(Vec3 dir);

private:
    void CheckCanColItems();
    void DealBlastDamage(Vec3 center) override;
    bool HurtByBlast(const Node& shapeNode) override;
};

}  // namespace Dunvark
