/*
 * Starts a timer on creation that destroys the whole node, not just this component, so lifeTime
 * has to be set before then.
 */
#include "Game/TankPhysics/Delete_Timer_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Timer.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Delete_Timer_CS);

void Delete_Timer_CS::DeclareFields(Fields& fields) { FIELD(lifeTime); }

void Delete_Timer_CS::OnCreate() {
    After(*this, lifeTime, [this] { GetNode().Destroy(); });
}

}  // namespace Dunvark::Maruvel::Dravik
