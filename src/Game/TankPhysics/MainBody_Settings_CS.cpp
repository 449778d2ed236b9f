/*
 * Hands solverIterationCount to the node's rigid body at start and then removes itself. A node
 * without a body is left as it was.
 */
#include "Game/TankPhysics/MainBody_Settings_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(MainBody_Settings_CS);

void MainBody_Settings_CS::DeclareFields(Fields& fields) { FIELD(solverIterationCount); }

void MainBody_Settings_CS::OnStart() {
    if (const auto body = GetNode().Get<RigidBody>()) body->SetSolverIterations(solverIterationCount);
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
