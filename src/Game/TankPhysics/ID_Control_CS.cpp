/*
 * Ties a tank's root to the scene controller: it registers on start, takes the current id, and
 * signs off on destruction. Receive_Current_ID() turns an id into a Selected broadcast, and
 * OnMessage() answers a true one by giving the camera rig this tank's body to follow.
 */
#include "Game/TankPhysics/ID_Control_CS.h"

#include "Engine/Core/Fields.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Fire_Spawn_CS.h"
#include "Game/TankPhysics/Game_Controller_CS.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(ID_Control_CS);

void ID_Control_CS::DeclareFields(Fields& fields) {
    FIELD(id);
    FIELD(cameraOffset);
}

void ID_Control_CS::FindReferences() {
    if (!bodyRigidbody) bodyRigidbody = GetNode().GetInChildren<RigidBody>();
    // The remaining searches start from the body, so without one they are skipped.
    if (!bodyRigidbody) return;
    if (!bodyTransform) bodyTransform = &bodyRigidbody->GetNode();
    if (!aimingScript) aimingScript = bodyTransform->Get<Aiming_Control_CS>();
    if (!wheelControlScript) wheelControlScript = bodyTransform->Get<Wheel_Control_CS>();
    if (!fireSpawnScript) fireSpawnScript = bodyTransform->GetInChildren<Fire_Spawn_CS>();
}

void ID_Control_CS::OnStart() {
    FindReferences();
    const Ref<Game_Controller_CS> controller = Game_Controller_CS::instance;
    if (controller) controller->GetNode().Broadcast(ReceiveMessage, Ref<ID_Control_CS>(this));
    // With no controller the current id counts as 0, which selects a tank whose id is 0.
    Receive_Current_ID(controller ? controller->currentID : 0);
}

void ID_Control_CS::OnDestroy() {
    if (const Ref<Game_Controller_CS> controller = Game_Controller_CS::instance)
        controller->GetNode().Broadcast(RemoveMessage, Ref<ID_Control_CS>(this));
}

void ID_Control_CS::OnMessage(const Message& message) {
    // The base goes first because the early return below would skip its pause and destruction
    // handling.
    TankPart::OnMessage(message);
    if (message.name != SelectedMessage || !message.Argument<bool>()) return;
    const Ref<Camera_Manager_CS> rig = Camera_Manager_CS::instance;
    if (rig && bodyTransform) rig->Set_Follow_Target(bodyTransform, cameraOffset);
}

void ID_Control_CS::Receive_Current_ID(int currentID) {
    // Tanks that share an id are selected together.
    isSelected = currentID == id;
    GetNode().Broadcast(SelectedMessage, isSelected);
}

}  // namespace Dunvark::Maruvel::Dravik
