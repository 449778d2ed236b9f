#include "Game/TankPhysics/Turret_Control_CS.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Turret_Control_CS);

void Turret_Control_CS::OnStart() {
    TurningPart::OnStart();
    angleY = DeltaAngle(0, GetNode().LocalEuler().y);
}

float Turret_Control_CS::WantedYaw() const {
    const Vec3 local = GetNode().Parent()->ToLocalDirection(aimingScript->targetPosition - GetNode().Position());
    return glm::degrees(std::atan2(local.x, local.z));
}

void Turret_Control_CS::OnPhysicsStep() {
    const float diff = isTracking && aimingScript ? DeltaAngle(angleY, WantedYaw()) + aimingScript->adjustAngle.x
                                                  : DeltaAngle(angleY, 0);
    angleY += TurnStep(diff, aimingScript ? aimingScript->turretTurnRate : 0);
    const Vec3 currentLocalAngles = GetNode().LocalEuler();
    GetNode().SetLocalEuler({currentLocalAngles.x, angleY, currentLocalAngles.z});
}

void Turret_Control_CS::Destroyed_Linkage() {
    // Blown off: a loose body of its own, outside the tank.
    constexpr float Mass = 100;                         // kg
    constexpr float LeastPush = 1000, MostPush = 1500;  // N s
    constexpr float Spread = 2;                         // m about its middle
    Node& turret = GetNode();
    // Out of the hull first, so that its shapes leave the hull's body for its own.
    const Ref<Node> parent = turret.Parent();
    turret.SetParent(parent ? parent->Parent() : Ref<Node>());
    const Ref<RigidBody> body = turret.Add<RigidBody>();
    body->SetMass(Mass);
    const Vec3 at = turret.Position() + Vec3(Rng().Range(-Spread, Spread), 0, Rng().Range(-Spread, Spread));
    body->AddForceAt(turret.Up() * Rng().Range(LeastPush, MostPush), at, Push::Impulse);
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
