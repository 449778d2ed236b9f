#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "Engine/Physics/Private/Convert.h"
#include "Engine/Physics/Private/Geometry.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Physics/ShapeOwner.h"

struct btCollisionObjectWrapper;

namespace Dunvark {

/// The run-time state of one Shape.
///
/// A capsule on a layer other than the default one is a character's. It carries the query-only shapes at and below
/// its node: they are in no tree, and their animated poses are read only when a query comes within their reach.
class Collider {
public:
    explicit Collider(Shape& shape) : shape_(shape) {}

    /// The collider whose Form() this is; null for a compound.
    static Collider* Of(const btCollisionShape& form) { return static_cast<Collider*>(form.getUserPointer()); }
    /// The collider of a loose object, or of child `childIndex` of a compound; null for an index out of range.
    static Collider* Of(const btCollisionObject& object, int childIndex);
    static Collider* Of(const btCollisionObjectWrapper& wrapper);

    Shape& GetShape() const { return shape_; }
    Ref<ShapeOwner> Owner() const { return owner_; }
    /// The owner's node, or the shape's without one.
    Node& BodyNode() const;
    /// Counts up as shapes first start running: the order of all reports.
    uint64_t Serial() const { return serial_; }
    bool IsInWorld() const { return geometry_.form != nullptr; }
    bool IsStatic() const { return IsInWorld() && !owner_ && !hasMoved_ && !isCharacter_; }

    // While in the world.
    btCollisionShape& Form() const { return *geometry_.form; }
    /// From the node's origin to the form's: metres along the node's axes.
    Vec3 Offset() const { return geometry_.offset; }
    /// The form at the pose of the last Follow().
    btCollisionObject& Object() { return object_; }
    const btDbvtVolume& Volume() const { return volume_; }

    int Layer() const { return layer_; }
    /// The layer's row of the matrix, less the excluded layers.
    LayerMask MetLayers() const { return metLayers_; }
    /// By the layer matrix, the excluded layers and the ignored pairs.
    bool Meets(const Collider& other) const;
    void Ignore(Collider& other, bool ignore);

    void Enter();
    void Leave();
    /// Leaves and enters again if the shape is running, to take up any change.
    void Refresh();
    /// Takes up another owner or carrier.
    void Reassign();
    static void ReassignBelow(Node& top);
    void NoteMoved();
    /// Catches up with the node, if that moved.
    void Follow();

private:
    friend class PhysicsWorld;
    friend class ShapeIndex;

    bool IsQueryOnly() const { return metLayers_.bits == 0; }
    bool IsSolid() const { return !IsQueryOnly() && !shape_.IsTrigger(); }
    Ref<ShapeOwner> FindOwner() const;
    Collider* FindCarrier() const;
    /// How far from the carrier's node the shape can get, however the joints between them turn.
    float ReachFrom(const Collider& carrier) const;
    void Place();
    void Register();
    void Unregister();
    void StartBlocking();
    void StopBlocking();

    Shape& shape_;
    Geometry geometry_;
    btCollisionObject object_;
    btDbvtVolume volume_;
    Vec3 scale_{1};
    Ref<ShapeOwner> owner_;
    std::vector<Ref<Shape>> ignored_;
    uint64_t serial_ = 0;
    uint64_t firstStep_ = 0;  ///< the world's step count when the shape entered
    int layer_ = 0;
    LayerMask metLayers_;
    bool blocking_ = false;
    bool stale_ = false;
    bool hasMoved_ = false;
    bool isCharacter_ = false;
    btDbvt* tree_ = nullptr;
    btDbvtNode* leaf_ = nullptr;
    Collider* carrier_ = nullptr;  ///< in place of a leaf
    std::vector<Collider*> carried_;
    float reach_ = 0;  ///< m from the node; holds all that is carried
};

}  // namespace Dunvark
