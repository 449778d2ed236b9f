#include "Game/TankPhysics/Aiming_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/ID_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Aiming_Control_CS);

void Aiming_Control_CS::OnPhysicsStep() {
    const auto tank = targetTransform ? targetTransform->GetInParents<ID_Control_CS>() : Ref<ID_Control_CS>();
    if (mode != Mode::Locked || (tank && tank->GetNode().Tag() == "Finish")) targetTransform = {};
    if (targetTransform) targetPosition = targetTransform->Position();
    if (mode == Mode::Point) targetPosition += GetNode().Get<RigidBody>()->Velocity() * Clock::FixedDelta;
}

}  // namespace Dunvark::Maruvel::Dravik
