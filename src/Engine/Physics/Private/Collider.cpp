/*
 * Keeps the run-time state of one shape in step with its node. Enter() builds the form, settles
 * layers and owner, places the object, then registers it for queries and, if solid, for blocking;
 * Leave() undoes this. NoteMoved() just marks and queues a collider, and Follow() reads the node's
 * pose later. A collider is registered either in the shape index or with the character that
 * carries it, and it blocks either through its owner or as an obstacle of the physics world.
 */
#include "Engine/Physics/Private/Collider.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/ShapeIndex.h"
#include "Engine/Physics/Private/ZoneTracker.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// m; how far animation may shift a carried shape, beyond turning its joints.
constexpr float CarriedSlack = 0.75f;
/// A smaller change of scale is rounding error.
constexpr float ScaleTolerance = 1e-4f;

bool HasFinitePose(const Node& node) {
    if (IsFinite(node.Position()) && IsFinite(node.Rotation()) && IsFinite(node.Scale())) return true;
    Log::Error("{}: the pose of its shape is not a number", node.Path());
    return false;
}

template <class Visit>
void ForEachCollider(const Node& node, Visit&& visit) {
    for (const auto& component : node.Components()) {
        if (const auto* shape = CastComponent<Shape>(component.get())) visit(shape->GetCollider());
    }
}

}  // namespace

Collider* Collider::Of(const btCollisionObject& object, int childIndex) {
    const btCollisionShape& form = *object.getCollisionShape();
    if (!form.isCompound()) return Of(form);
    const auto& compound = static_cast<const btCompoundShape&>(form);
    // With a single child the index passed in does not matter, even if it is out of range.
    if (compound.getNumChildShapes() == 1) childIndex = 0;
    if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) return nullptr;
    return Of(*compound.getChildShape(childIndex));
}

Collider* Collider::Of(const btCollisionObjectWrapper& wrapper) {
    // A form without a collider of its own is traced through the parent wrappers; at the outermost
    // one the object and child index decide.
    if (Collider* collider = Of(*wrapper.getCollisionShape())) return collider;
    return wrapper.m_parent ? Of(*wrapper.m_parent) : Of(*wrapper.getCollisionObject(), wrapper.m_index);
}

Node& Collider::BodyNode() const { return owner_ ? owner_->GetNode() : shape_.GetNode(); }

// Both layers must accept each other, but one ignore list is enough, since Ignore() writes to both
// sides.
bool Collider::Meets(const Collider& other) const {
    return metLayers_.Has(other.layer_) && other.metLayers_.Has(layer_) &&
           std::ranges::find(ignored_, Ref(&other.shape_)) == ignored_.end();
}

void Collider::Ignore(Collider& other, bool ignore) {
    for (const auto& [own, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
        const Ref<Shape> shape = &partner->shape_;
        // Dropping the partner first keeps repeated calls from adding duplicates; empty references
        // go at the same time.
        std::erase_if(own->ignored_, [&](Ref<Shape> entry) { return !entry || entry == shape; });
        if (ignore) own->ignored_.push_back(shape);
    }
    if (!blocking_ || !other.blocking_) return;
    // Bullet keeps the pairs and contacts that it has already.
    StopBlocking();
    StartBlocking();
}

void Collider::Enter() {
    Node& node = shape_.GetNode();
    // Cleared before the pose check, so that a shape refused here can be queued by its next move
    // and entered by Follow().
    stale_ = false;
    if (!HasFinitePose(node)) return;
    PhysicsWorld& physics = Physics();
    layer_ = node.Layer();
    metLayers_ = physics.LayersMetBy(layer_) & ~shape_.ExcludedLayers();
    scale_ = node.Scale();
    geometry_ = shape_.Build(scale_);
    Form().setUserPointer(this);
    object_.setCollisionShape(&Form());
    // Given once and kept through later entries, so a Refresh() does not change the order of
    // reports.
    if (serial_ == 0) serial_ = ++physics.lastSerial_;
    firstStep_ = physics.stepCount_;
    isCharacter_ = Form().getShapeType() == CAPSULE_SHAPE_PROXYTYPE && layer_ != 0 && !IsQueryOnly();
    owner_ = FindOwner();
    Place();
    Register();
    if (IsSolid()) StartBlocking();
    if (shape_.IsTrigger() && !IsQueryOnly()) physics.Triggers().Add(shape_);
    // Query-only shapes below may now have this capsule as their carrier and must register anew.
    if (isCharacter_) ReassignBelow(node);
}

void Collider::Leave() {
    if (!IsInWorld()) return;
    // Needs owner_ still set, as that decides where the shape is taken out.
    if (blocking_) StopBlocking();
    Unregister();
    owner_ = nullptr;
    // Must be cleared before the loop below: FindCarrier() would otherwise return this collider
    // again and the loop would not end.
    isCharacter_ = false;
    reach_ = 0;
    geometry_ = {};
    while (!carried_.empty()) {
        Collider& carried = *carried_.back();
        carried.Unregister();
        carried.Register();
    }
}

void Collider::Refresh() {
    Leave();
    if (shape_.IsRunning()) Enter();
}

void Collider::Reassign() {
    if (!IsInWorld()) return;
    if (FindOwner() != owner_) return Refresh();
    if (!IsQueryOnly()) return;
    Unregister();
    Register();
}

void Collider::ReassignBelow(Node& top) {
    top.ForEachNode(Hidden::Skip,
                    [](const Node& node) { ForEachCollider(node, [](Collider& collider) { collider.Reassign(); }); });
}

void Collider::NoteMoved() {
    // Further moves before the next Follow() add no second entry. A carried collider is marked but
    // not queued.
    if (std::exchange(stale_, true)) return;
    if (!carrier_) Physics().moved_.emplace_back(&shape_);
}

void Collider::Follow() {
    if (!std::exchange(stale_, false) || !shape_.IsRunning()) return;
    const Node& node = shape_.GetNode();
    if (!HasFinitePose(node)) return;
    // The scale is built into the form, so a change needs a new one. Build() can throw, as for a
    // shape without a model.
    if (!IsInWorld() || Distance(node.Scale(), scale_) > ScaleTolerance) return shape_.Guard([&] { Refresh(); });

    PhysicsWorld& physics = Physics();
    const btTransform before = object_.getWorldTransform();
    Place();
    if (carrier_ || before == object_.getWorldTransform()) return;
    // The first move in a step later than the entry ends IsStatic(), so the index takes the
    // collider in anew. Moves before that step do not count.
    if (!hasMoved_ && physics.stepCount_ > firstStep_) {
        hasMoved_ = true;
        physics.Index().Remove(*this);
        physics.Index().Add(*this);
    }
    physics.Index().Update(*this);
    if (blocking_ && !owner_) physics.MoveObstacle(*this);
}

// The nearest running owner wins, from the shape's own node upwards; one that is not running is
// passed over.
Ref<ShapeOwner> Collider::FindOwner() const {
    for (Ref<Node> node = &shape_.GetNode(); node; node = node->Parent()) {
        const Ref<ShapeOwner> owner = node->Get<ShapeOwner>();
        if (owner && owner->IsRunning()) return owner;
    }
    return {};
}

Collider* Collider::FindCarrier() const {
    Collider* carrier = nullptr;
    for (Ref<Node> node = &shape_.GetNode(); node && !carrier; node = node->Parent()) {
        ForEachCollider(*node, [&](Collider& collider) {
            if (collider.isCharacter_) carrier = &collider;
        });
    }
    return carrier;
}

// Sums the distances between joints, which turning cannot exceed: bones of 0.3 and 0.4, a centred
// form of radius 0.1 and the slack give 1.55 m. The carrier's node must be at or above the
// shape's.
float Collider::ReachFrom(const Collider& carrier) const {
    btVector3 center;
    float radius = 0;
    Form().getBoundingSphere(center, radius);
    float reach = CarriedSlack + radius + center.length() + Length(Offset());
    for (Node* node = &shape_.GetNode(); node != &carrier.shape_.GetNode(); node = node->Parent().Get()) {
        reach += Distance(node->Position(), node->Parent()->Position());
    }
    return reach;
}

void Collider::Place() {
    const Node& node = shape_.GetNode();
    object_.setWorldTransform(ToBullet(node.Position() + node.Rotation() * Offset(), node.Rotation()));
    Form().getAabb(object_.getWorldTransform(), volume_.tMins(), volume_.tMaxs());
}

void Collider::Register() {
    carrier_ = IsQueryOnly() ? FindCarrier() : nullptr;
    if (carrier_) {
        carrier_->carried_.push_back(this);
        carrier_->reach_ = std::max(carrier_->reach_, ReachFrom(*carrier_));
        Physics().Index().Update(*carrier_);
    } else {
        Physics().Index().Add(*this);
        // While carried it was marked without being queued, and NoteMoved() ignores a marked
        // collider, so without this its pose would stay old.
        if (stale_) Physics().moved_.emplace_back(&shape_);
    }
}

void Collider::Unregister() {
    if (carrier_) {
        std::erase(std::exchange(carrier_, nullptr)->carried_, this);
    } else {
        Physics().Index().Remove(*this);
    }
}

void Collider::StartBlocking() {
    blocking_ = true;
    if (!owner_) return Physics().AddObstacle(*this);
    owner_->solidShapes_.emplace_back(&shape_);
    owner_->OnShapesChanged();
}

void Collider::StopBlocking() {
    blocking_ = false;
    if (!owner_) return Physics().RemoveObstacle(*this);
    std::erase(owner_->solidShapes_, Ref(&shape_));
    owner_->OnShapesChanged();
}

}  // namespace Dunvark
