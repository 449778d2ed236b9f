#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Dunvark::Maruvel::Dravik {

/// A shell. It looks one physics step ahead for its hit, so that its speed never carries it through armour, and
/// hurts less the more it grazes.
class Bullet_Nav_CS : public Component, public IContactListener {
public:
    float lifeTime = 5;               ///< s
    AssetRef<Template> brokenObject;  ///< the impact
    float attackForce = 0;            ///< durability that a square hit takes
    bool isLiving = true;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    /// The share of the attack that a hit along `forward` on a surface facing `normal` deals: all when square on,
    /// none along the surface.
    static float ImpactShare(Vec3 forward, Vec3 normal);

private:
    void Hit(Ref<Node> hitTransform, Vec3 hitNormal);

    Ref<RigidBody> thisRigidbody;
    bool hasDetected = false;
    Vec3 hitPos{0};
    Ref<Node> hitTransform;
    Vec3 hitNormal{0};
};

}  // namespace Dunvark::Maruvel::Dravik
