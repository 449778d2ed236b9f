#include "Game/TankPhysics/ID_Control_CS.h"

#include "Engine/Core/Fields.h"
#include "Game/TankPhysics/Game_Controller_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(ID_Control_CS);

void ID_Control_CS::DeclareFields(Fields& fields) { FIELD(id); }

void ID_Control_CS::OnStart() {
    bodyRigidbody = GetNode().GetInChildren<RigidBody>();
    if (bodyRigidbody) bodyTransform = &bodyRigidbody->GetNode();
    const Ref<Game_Controller_CS> controller = Game_Controller_CS::instance;
    if (controller) controller->Receive_ID_Script(this);
    Receive_Current_ID(controller ? controller->currentID : 0);
}

void ID_Control_CS::OnDestroy() {
    if (Game_Controller_CS::instance) Game_Controller_CS::instance->Remove_ID(*this);
}

void ID_Control_CS::Receive_Current_ID(int currentID) { GetNode().Broadcast(SelectedMessage, currentID == id); }

}  // namespace Dunvark::Maruvel::Dravik
