/*
 * Sets up Bullet's world with the engine's filters and contact rules, and keeps obstacles as bare
 * proxies in its broad phase. A pair is tested by layer masks first and by forms second; compounds
 * pass there and are filtered child by child through the same FormsMeet. New contacts then go
 * through AdjustContact. A simulation step needs Sync before it, so that moved shapes are in
 * place, and ReportZones after it.
 */
#include "Engine/Physics/Private/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Physics/Private/LayerMatrix.h"
#include "Engine/Physics/Private/ShapeCache.h"
#include "Engine/Physics/Private/ShapeIndex.h"
#include "Engine/Physics/Private/ZoneTracker.h"

namespace Dunvark {
namespace {

/// m; an obstacle's box in the broad phase is this much too large: for early contacts, and so that a moving one
/// seldom changes.
constexpr float StaticPadding = 0.02f;
constexpr float MoverPadding = 0.75f;

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

// Both sides must agree: group 2 with mask 4 meets group 4 only if the other's mask contains 2.
bool MasksMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) && (b.m_collisionFilterGroup & a.m_collisionFilterMask);
}

/// A compound meets everything here; its children are asked in their turn.
bool FormsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const Collider* first = Collider::Of(*a);
    const Collider* second = Collider::Of(*b);
    return !first || !second || first->Meets(*second);
}

// Obstacles all carry the static flag, moving ones too, so they never form pairs among themselves.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return MasksMeet(*a, *b) && !(ObjectOf(*a).isStaticObject() && ObjectOf(*b).isStaticObject()) &&
               FormsMeet(ObjectOf(*a).getCollisionShape(), ObjectOf(*b).getCollisionShape());
    }
};

// Asks the object's own shape, because the wrapper holds just a single triangle while a mesh is
// being tested.
bool IsSurface(const btCollisionObjectWrapper& side) {
    return side.getCollisionObject()->getCollisionShape()->isConcave();
}

// Bullet's edge adjustment wants the mesh side first, hence the swapped arguments. It corrects
// normals at inner edges, where a sliding body would otherwise catch. Friction and bounciness are
// averaged, so 0.2 and 0.6 give 0.4; if a collider is not found, Bullet's own values stay.
bool AdjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                   const btCollisionObjectWrapper* b, int partB, int indexB) {
    if (IsSurface(*b)) btAdjustInternalEdgeContacts(point, b, a, partB, indexB);
    if (IsSurface(*a)) btAdjustInternalEdgeContacts(point, a, b, partA, indexA);
    const Collider* first = Collider::Of(*a);
    const Collider* second = Collider::Of(*b);
    if (first && second) {
        point.m_combinedFriction = (first->GetShape().friction + second->GetShape().friction) / 2;
        point.m_combinedRestitution = (first->GetShape().bounciness + second->GetShape().bounciness) / 2;
    }
    return true;
}

btDbvtVolume Padded(const Collider& collider) {
    btDbvtVolume volume = collider.Volume();
    volume.Expand(ToBullet(Vec3(collider.IsStatic() ? StaticPadding : MoverPadding)));
    return volume;
}

}  // namespace

// The dynamics world keeps pointers to the dispatcher, broad phase, solver and configuration. They
// are declared before it, so they are built earlier and destroyed later; keep that order.
PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<PairFilter>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_)),
      cache_(std::make_unique<ShapeCache>()),
      index_(std::make_unique<ShapeIndex>()),
      zones_(std::make_unique<ZoneTracker>()) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // With one direction of friction, a resting vehicle creeps.
    dynamics_->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Bullet then refreshes the boxes of active objects only, and not of sleeping ones.
    dynamics_->setForceUpdateAllAabbs(false);
    // These callbacks are globals of Bullet and apply to every world in the process.
    gCompoundChildShapePairCallback = FormsMeet;
    gCompoundCompoundChildShapePairCallback = FormsMeet;
    gContactAddedCallback = AdjustContact;
}

// Defined here, where the types behind the unique pointers are complete.
PhysicsWorld::~PhysicsWorld() = default;

// The rows are copied on first use. The layer must be a valid number below LayerCount.
LayerMask PhysicsWorld::LayersMetBy(int layer) {
    if (matrix_.empty()) matrix_ = Assets().Require<LayerMatrix>("Settings/Collisions")->rows;
    return matrix_[static_cast<size_t>(layer)];
}

void PhysicsWorld::Sync() {
    // By index: a shape that is built anew may list others.
    for (size_t i = 0; i < moved_.size(); ++i) {
        if (const Shape* shape = moved_[i].Get()) shape->GetCollider().Follow();
    }
    // Cleared only after the walk, so entries added during it are handled in the same pass.
    moved_.clear();
}

void PhysicsWorld::ReportZones() {
    // The step has moved bodies, so the index must catch up before zones are compared against it.
    Sync();
    ++stepCount_;
    zones_->Report(*index_);
}

void PhysicsWorld::AddObstacle(Collider& collider) {
    btCollisionObject& object = collider.Object();
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // A sleeping body and a sleeping obstacle are both inactive, so Bullet skips their pair.
    object.forceActivationState(ISLAND_SLEEPING);
    const btDbvtVolume volume = Padded(collider);
    object.setBroadphaseHandle(broadphase_.createProxy(volume.Mins(), volume.Maxs(), collider.Form().getShapeType(),
                                                       &object, static_cast<int>(LayerMask::Of(collider.Layer()).bits),
                                                       static_cast<int>(collider.MetLayers().bits), &dispatcher_));
}

void PhysicsWorld::MoveObstacle(Collider& collider) {
    btBroadphaseProxy* proxy = collider.Object().getBroadphaseHandle();
    const bool contained = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax).Contain(collider.Volume());
    if (contained) return;
    const btDbvtVolume volume = Padded(collider);
    broadphase_.setAabb(proxy, volume.Mins(), volume.Maxs(), &dispatcher_);
}

void PhysicsWorld::RemoveObstacle(Collider& collider) {
    broadphase_.destroyProxy(collider.Object().getBroadphaseHandle(), &dispatcher_);
    collider.Object().setBroadphaseHandle(nullptr);
}

}  // namespace Dunvark
