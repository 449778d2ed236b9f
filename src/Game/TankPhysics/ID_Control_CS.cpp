#include "Game/TankPhysics/ID_Control_CS.h"

#include "Engine/Core/Fields.h"
#include "Game/TankPhysics/Camera/Camera_Manager_CS.h"
#include "Game/TankPhysics/Game_Controller_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(ID_Control_CS);

void ID_Control_CS::DeclareFields(Fields& fields) {
    FIELD(id);
    FIELD(cameraOffset);
}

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

void ID_Control_CS::Receive_Current_ID(int currentID) {
    GetNode().Broadcast(SelectedMessage, currentID == id);
    const Ref<Camera_Manager_CS> rig = Camera_Manager_CS::instance;
    if (currentID == id && rig && bodyTransform) rig->Set_Follow_Target(bodyTransform, cameraOffset);
}

}  // namespace Dunvark::Maruvel::Dravik
