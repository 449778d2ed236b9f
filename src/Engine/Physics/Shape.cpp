/*
 * Connects a shape component to the Collider that it owns, which does the work in the physics
 * world. Node events go straight to the collider, while a changed trigger flag, excluded layer set
 * or node layer goes through Refresh(). The const queries call Follow() before they read the
 * collider, and handle a shape outside the world apart.
 */
#include "Engine/Physics/Shape.h"

#include <utility>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/ZoneTracker.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

Shape::Shape() : collider_(std::make_unique<Collider>(*this)) {}
Shape::~Shape() = default;

void Shape::SetTrigger(bool trigger) {
    // std::exchange stores the new value and hands back the old one, so setting the same value
    // again costs no refresh.
    if (std::exchange(trigger_, trigger) != trigger) Refresh();
}

void Shape::SetExcludedLayers(LayerMask layers) {
    if (std::exchange(excludedLayers_, layers) != layers) Refresh();
}

void Shape::Ignore(Shape& other, bool ignore) { collider_->Ignore(*other.collider_, ignore); }

bool Shape::IsStatic() const {
    collider_->Follow();
    return collider_->IsStatic();
}

Bounds Shape::WorldBounds() const {
    collider_->Follow();
    if (!collider_->IsInWorld()) return {GetNode().Position()};
    return Bounds::FromMinMax(FromBullet(collider_->Volume().Mins()), FromBullet(collider_->Volume().Maxs()));
}

void Shape::AppendTriangles(std::vector<Vec3>& corners) const {
    collider_->Follow();
    if (!collider_->IsInWorld()) return;
    const size_t first = corners.size();
    // The qualified name picks the free function, which this member would otherwise hide. It adds
    // corners in the collider's own space; those already in the caller's vector, before `first`,
    // must not be transformed again.
    Dunvark::AppendTriangles(collider_->Form(), corners);
    const btTransform& pose = collider_->Object().getWorldTransform();
    for (Vec3& corner : std::span(corners).subspan(first)) corner = FromBullet(pose * ToBullet(corner));
}

void Shape::DeclareFields(Fields& fields) {
    fields("trigger", trigger_);
    fields("excludedLayers", excludedLayers_);
    FIELD(friction);
    FIELD(bounciness);
}

void Shape::OnEnable() { collider_->Enter(); }
void Shape::OnDisable() { collider_->Leave(); }
void Shape::OnDestroy() { Physics().Triggers().Forget(*this); }
void Shape::OnMoved() { collider_->NoteMoved(); }
void Shape::OnReparented() { collider_->Reassign(); }
void Shape::OnLayerChanged() { Refresh(); }
void Shape::Refresh() { collider_->Refresh(); }

void Shape::RefuseMeasure() const { Log::Error("{}: a measure of its shape is not a number", GetNode().Path()); }

}  // namespace Dunvark
