/*
 * Runs an explosive through repeated lives in a pool. Arming switches on its body, shape, model
 * and flight effects and starts the fuse; the fuse or a subclass then calls Explode, which disarms
 * it, shows and sounds the blast, and lets the subclass deal the damage. A second later the node
 * returns to the pool. Arming again is what makes it usable for the next shot.
 */
#include "Game/GamePlay/Equip/Weapon/ExplosiveProjectile.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Rendering/Effects/Trail.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float SpentSeconds = 1;

}  // namespace

void ExplosiveProjectile::DeclareFields(Fields& fields) {
    FIELD(autoExplosionDelay);
    FIELD(maxDamageCount);
    FIELD(ReturnExplosveVdxPoolType);
    FIELD(projectileModel);
    FIELD(particlesOnFly);
    FIELD(trailRenderersOnFly);
    FIELD(boomSfx);
}

void ExplosiveProjectile::OnCreate() {
    rg = GetNode().Get<RigidBody>();
    col = GetNode().Get<Shape>();
}

void ExplosiveProjectile::OnPhysicsStep() {
    const Vec3 velocity = rg->Velocity();
    // A body almost at rest has no direction to face, so it keeps its last rotation.
    if (Length(velocity) >= TinyLength) rg->MoveRotation(LookRotation(velocity));
}

// Pairs every shape of the projectile with every shape of the owner, hidden ones included: 2
// against 5 makes 10 pairs. Each is recorded so that it can be undone, as the same node may serve
// another owner next. An empty root only undoes the earlier pairs.
void ExplosiveProjectile::IgnoreCollisionsWithOwner(Ref<Node> ownerRoot) {
    ClearOwnerCollisionIgnores();
    collisionIgnoreOwnerRoot = ownerRoot;
    if (!ownerRoot) return;
    for (const Ref<Shape>& own : GetNode().GetAllInChildren<Shape>(Hidden::Include)) {
        for (const Ref<Shape>& owners : ownerRoot->GetAllInChildren<Shape>(Hidden::Include)) {
            own->Ignore(*owners);
            ownerCollisionIgnores.push_back({own, owners});
        }
    }
}

void ExplosiveProjectile::ClearOwnerCollisionIgnores() {
    for (const ColliderPair& pair : ownerCollisionIgnores) {
        if (pair.A && pair.B) pair.A->Ignore(*pair.B, false);
    }
    ownerCollisionIgnores.clear();
    collisionIgnoreOwnerRoot = nullptr;
}

bool ExplosiveProjectile::ColliderIsUnderRoot(Ref<Shape> collider, Ref<Node> root) {
    return collider && root && collider->GetNode().IsUnder(*root);
}

void ExplosiveProjectile::InitExplodeData() {
    // Must come before the new fuse is set, because SetLive cancels whatever fuse is running.
    SetLive(true);
    fuse_ = After(*this, autoExplosionDelay, [this] { AutoExplode(); });
}

// The single switch between armed and spent. Cancelling the fuse both ways means that arming twice
// restarts the delay, and that an early explosion isn't followed by the fuse's.
void ExplosiveProjectile::SetLive(bool live) {
    isLive_ = live;
    fuse_.Cancel();
    rg->SetKinematic(!live);
    if (col) col->SetEnabled(live);
    ToolKit::SetActive(projectileModel, live);
    // Hiding an effect also clears it.
    for (const Ref<Trail>& trail : trailRenderersOnFly) ToolKit::SetActive(trail, live);
    for (const Ref<ParticleSystem>& particles : particlesOnFly) {
        ToolKit::SetActive(particles, live);
        if (particles && live) particles->Play();
    }
}

void ExplosiveProjectile::AutoExplode() {
    // As on level ground.
    Explode(rg->Position(), rg->Position(), LookRotation(Axis::Up, Axis::Forward));
}

void ExplosiveProjectile::Explode(Vec3 blastCenter, Vec3 effectPosition, Quat effectRotation) {
    // Several contacts, or a contact and the fuse, may call this for one life; only the first gets
    // through.
    if (!isLive_) return;
    // Disarms before any damage is dealt, so a call that comes back here from the blast ends at
    // the check above.
    OnHasExploded();
    SpawnExplosiveVfx(effectPosition, effectRotation);
    Sfx3DPoolMgr::Instance().PlaySfx3D(boomSfx, GetNode().Position());
    DealBlastDamage(blastCenter);
}

void ExplosiveProjectile::OnHasExploded() {
    SetLive(false);
    ClearOwnerCollisionIgnores();
    After(*this, SpentSeconds, [this] { ReturnToPool(); });
}

void ExplosiveProjectile::SpawnExplosiveVfx(Vec3 pos, Quat rotation) const {
    VfxPoolMgr::Instance().SpawnImpackVfx(ReturnExplosveVdxPoolType, pos, rotation);
}

void ExplosiveProjectile::Blast(Vec3 center, float radius, LayerMask layers) {
    int curDamageCount = 0;
    for (const Ref<Shape>& shape : OverlapSphere(center, radius, layers)) {
        // The limit is tested first, so nobody is hurt beyond it. It counts shapes that were hurt,
        // not characters: someone with three shapes in the sphere can use up three.
        if (curDamageCount < maxDamageCount && HurtByBlast(shape->GetNode())) ++curDamageCount;
    }
}

void ExplosiveProjectile::ReturnToPool() {
    // Comes first so that a subclass has restored its values before the pool can hand the node out
    // again.
    OnSpent();
    GoPoolTool::Return(ReturnGoPoolType, &GetNode());
}

}  // namespace Dunvark
