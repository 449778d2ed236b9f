#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Pools/GoPoolType.h"

namespace Dunvark {

class ParticleSystem;
class RigidBody;
class Shape;
class SoundClip;
class Trail;

/// The life of a pooled explosive: armed, flying nose first, exploded, and back in its pool a second later.
/// What sets it off before its fuse does, and whom the blast hurts, is up to the subclass.
class ExplosiveProjectile : public Component {
public:
    float autoExplosionDelay = 10;  ///< s from arming
    int maxDamageCount = 10;        ///< hits of one blast
    GoPoolType ReturnGoPoolType = GoPoolType::None;
    GoPoolType ReturnExplosveVdxPoolType = GoPoolType::Vfx_GenericExplosion;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    /// Lets it pass through every shape at or below `ownerRoot` until it explodes.
    void IgnoreCollisionsWithOwner(Ref<Node> ownerRoot);
    static bool ColliderIsUnderRoot(Ref<Shape> collider, Ref<Node> root);

protected:
    /// Starts the body, the flight effects and the fuse.
    void InitExplodeData();
    /// The effect's z axis is the normal of what was hit.
    void Explode(Vec3 blastCenter, Vec3 effectPosition, Quat effectRotation);
    /// Where it is, with the effect upright: what the fuse does.
    void AutoExplode();
    /// Armed and not yet exploded.
    bool IsLive() const { return isLive_; }
    bool IsOwners(Ref<Shape> collider) const { return ColliderIsUnderRoot(collider, collisionIgnoreOwnerRoot); }

    /// Calls HurtByBlast for each shape in the sphere, until maxDamageCount of them were hurt.
    void Blast(Vec3 center, float radius, LayerMask layers);
    virtual void DealBlastDamage(Vec3 center) = 0;
    /// False when the node is none that this blast hurts.
    virtual bool HurtByBlast(const Node& shapeNode) = 0;
    /// Just before it goes back to its pool.
    virtual void OnSpent() {}

    Ref<RigidBody> rg;
    Ref<Shape> col;  ///< optional

private:
    struct ColliderPair {
        Ref<Shape> A;
        Ref<Shape> B;
    };

    void SetLive(bool live);
    /// Stops it and sends it back to its pool a second later.
    void OnHasExploded();
    void SpawnExplosiveVfx(Vec3 pos, Quat rotation) const;
    void ClearOwnerCollisionIgnores();
    void ReturnToPool();

    Ref<Node> projectileModel;
    std::vector<Ref<ParticleSystem>> particlesOnFly;
    std::vector<Ref<Trail>> trailRenderersOnFly;
    AssetRef<SoundClip> boomSfx;
    std::vector<ColliderPair> ownerCollisionIgnores;
    Ref<Node> collisionIgnoreOwnerRoot;
    TimerHandle fuse_;
    bool isLive_ = false;
};

}  // namespace Dunvark
