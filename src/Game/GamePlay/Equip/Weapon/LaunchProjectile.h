#pragma once

#include "Engine/Physics/Contact.h"
#include "Game/GamePlay/Equip/Weapon/ExplosiveProjectile.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

/// The rockets, shells and grenades of the player and his vehicles. Take one, set what differs, then launch it.
class LaunchProjectile : public ExplosiveProjectile, public IContactListener {
public:
    float explosionRadius = 5;         ///< m
    float projectileLaunchForce = 45;  ///< m/s
    float damage = 200;
    bool reduceDamageToNonVehicleTarget = false;
    bool autoExplodeOnCollision = true;
    LayerMask playerLaunchHitLayerMask = LayerMask::All();  ///< a character is hit once for each of his shapes on it
    LayerMask aiLaunchHitLayerMask = LayerMask::All();
    int projectileBelongUID = 0;  ///< 0 hurts nobody
    CharacterTeam projectileBelongTeam = CharacterTeam::White;

    /// From the pool: placed, made the player's and passing through him. Empty outside a battle.
    static Ref<LaunchProjectile> TakeForPlayer(GoPoolType pool, Vec3 position, Quat rotation);

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;

    /// The direction's length scales the speed.
    void Launch(Vec3 direction);
    /// `throwForce` is an impulse.
    void Throw(Vec3 direction, float throwForce);
    void ExplodeNow(Vec3 point, Vec3 normal);

private:
    /// What a shooter may change for one shot. The tank and the rocket launcher share a pool.
    struct Tuning {
        float radius;
        float launchForce;
        GoPoolType effect;
    };

    void DealBlastDamage(Vec3 center) override;
    bool HurtByBlast(const Node& shapeNode) override;
    void OnSpent() override;

    Tuning templateTuning_{};
};

}  // namespace Dunvark
