#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/Private/Collider.h"

namespace Dunvark {

class ShapeCache;
class ShapeIndex;
class ZoneTracker;

/// The Bullet world and every running shape.
///
/// Solid shapes without a body are static objects in Bullet's broad phase only, so a step never walks them. Bodies
/// are added to Dynamics() with their shapes' layers as the group and the layers those meet as the mask, and with a
/// compound of the colliders' forms; Collider::Meets then filters child by child. With CF_CUSTOM_MATERIAL_CALLBACK a
/// body's contacts get the shapes' friction and bounciness. Queries and zones use the Index() and not Bullet's world.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }
    ShapeIndex& Index() { return *index_; }
    ZoneTracker& Triggers() { return *zones_; }
    ShapeCache& Cache() { return *cache_; }
    /// The layer's row of the matrix.
    LayerMask LayersMetBy(int layer);

    /// Brings the shapes whose nodes moved up to date. Before a simulation step; queries do it themselves.
    void Sync();
    /// After a simulation step.
    void ReportZones();

private:
    friend class Collider;

    void AddObstacle(Collider& collider);
    void MoveObstacle(Collider& collider);
    void RemoveObstacle(Collider& collider);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    std::unique_ptr<btOverlapFilterCallback> filter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<ShapeCache> cache_;
    std::unique_ptr<ShapeIndex> index_;
    std::unique_ptr<ZoneTracker> zones_;
    std::vector<LayerMask> matrix_;  ///< loaded with the first shape
    std::vector<Ref<Shape>> moved_;
    uint64_t lastSerial_ = 0;
    uint64_t stepCount_ = 0;
};

/// The running engine's physics.
PhysicsWorld& Physics();

}  // namespace Dunvark
