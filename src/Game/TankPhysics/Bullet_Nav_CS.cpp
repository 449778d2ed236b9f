#include "Game/TankPhysics/Bullet_Nav_CS.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Damage_Control_CS.h"
#include "Game/TankPhysics/Layer_Settings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Bullet_Nav_CS);

void Bullet_Nav_CS::DeclareFields(Fields& fields) {
    FIELD(lifeTime);
    FIELD(brokenObject);
}

void Bullet_Nav_CS::OnPhysicsStep() {
    lifeTime -= Clock::FixedDelta;
    if (lifeTime <= 0) return GetNode().Destroy();
    const Ref<RigidBody> body = GetNode().Get<RigidBody>();
    const float speed = Length(body->Velocity());
    if (speed == 0) return;
    const Vec3 direction = body->Velocity() / speed;
    const auto hit =
        CastRay(body->Position(), direction, speed * Clock::FixedDelta, {Layer_Settings_CS::Layer_Mask, Zones::Skip});
    if (!hit) return;
    if (brokenObject) Instantiate(*brokenObject)->SetPosition(hit->point);
    if (const auto tank = hit->shape->GetNode().GetInParents<Damage_Control_CS>())
        tank->Get_Damage(attackForce * std::sqrt(std::abs(90 - Angle(direction, hit->normal)) / 90));
    SetEnabled(false);
    GetNode().Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
