/*
 * Flies a shell and settles its hit. Each physics step turns it along its velocity and casts a ray
 * over the next step's path; a hit found there is applied one step later, unless a contact comes
 * first. Both ways end in Hit.
 */
#include "Game/TankPhysics/Bullet_Nav_CS.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/TankPhysics/Damage_Control_CS.h"
#include "Game/TankPhysics/Layer_Settings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Bullet_Nav_CS);

void Bullet_Nav_CS::DeclareFields(Fields& fields) {
    FIELD(lifeTime);
    FIELD(brokenObject);
}

void Bullet_Nav_CS::OnStart() {
    thisRigidbody = GetNode().Get<RigidBody>();
    After(*this, lifeTime, [this] { GetNode().Destroy(); });
}

float Bullet_Nav_CS::ImpactShare(Vec3 forward, Vec3 normal) {
    // Head-on the angle is 180, which gives 1. A shell 60 degrees off the normal has an angle of
    // 120, so 30 / 90 and a share of about 0.58.
    return std::min(1.0f, std::sqrt(std::abs(90 - Angle(forward, normal)) / 90));
}

void Bullet_Nav_CS::OnPhysicsStep() {
    if (!isLiving) return;
    const Vec3 velocity = thisRigidbody->Velocity();
    const float speed = Length(velocity);
    // At rest there is no direction, and the division below would fail.
    if (speed == 0) return;
    GetNode().SetRotation(LookRotation(velocity / speed));
    if (hasDetected) {
        // Moves the shell onto the point found, so the impact effect appears at the surface.
        GetNode().SetPosition(hitPos);
        return Hit(hitTransform, hitNormal);
    }
    // The ray is as long as one step's travel: 4 m at 200 m/s and 0.02 s.
    const auto hit = CastRay(GetNode().Position(), velocity / speed, speed * Clock::FixedDelta,
                             {Layer_Settings_CS::Layer_Mask, Zones::Skip});
    if (!hit) return;
    hasDetected = true;
    hitPos = hit->point;
    hitTransform = &hit->shape->GetNode();
    hitNormal = hit->normal;
}

void Bullet_Nav_CS::OnContactEnter(const Contact& contact) {
    if (isLiving) Hit(contact.other ? Ref<Node>(&contact.other->GetNode()) : contact.otherBodyNode, contact.normal);
}

void Bullet_Nav_CS::Hit(Ref<Node> target, Vec3 normal) {
    // Cleared first, so a later contact or step can't deal the damage twice.
    isLiving = false;
    if (brokenObject) Instantiate(*brokenObject, GetNode().Position(), NoRotation);
    if (!target) return;
    if (const auto tank = target->GetInParents<Damage_Control_CS>())
        tank->Get_Damage(attackForce * ImpactShare(GetNode().Forward(), normal));
    GetNode().Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
