/*
 * Keeps the rig above a followed node, copying its position on each physics step but its heading
 * only once, when the target is set. Set_Follow_Target also resets the arm and tells the obstacle
 * check which tank to ignore, so one call moves the whole rig over to another tank.
 */
#include "Game/TankPhysics/Camera_Manager_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/World.h"
#include "Game/TankPhysics/Camera_Avoid_Obstacle_CS.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Manager_CS);

void Camera_Manager_CS::DeclareFields(Fields& fields) { FIELD(mainCamera); }

void Camera_Manager_CS::OnCreate() {
    instance = this;
    if (!mainCamera) mainCamera = GetNode().GetInChildren<Camera>();
    Control_Main_Camera(true);
}

Ref<Camera> Camera_Manager_CS::MainCamera() {
    if (instance && instance->mainCamera) return instance->mainCamera;
    const Ref<Node> tagged = CurrentWorld().FindWithTag("MainCamera");
    return tagged ? tagged->Get<Camera>() : Ref<Camera>();
}

void Camera_Manager_CS::OnPhysicsStep() { Follow(); }

void Camera_Manager_CS::OnMessage(const Message& message) {
    if (message.name == "Pause") SetEnabled(!message.Argument<bool>());
}

void Camera_Manager_CS::Set_Follow_Target(Ref<Node> target, float height) {
    targetTranform = target;
    offset = height;
    const Vec3 angles = GetNode().Euler();
    // Only the yaw comes from the target; the rig keeps its own pitch and roll.
    GetNode().SetEuler({angles.x, target->Euler().y, angles.z});
    if (Camera_Rotate_CS::instance) Camera_Rotate_CS::instance->Reset();
    if (Camera_Avoid_Obstacle_CS::instance) Camera_Avoid_Obstacle_CS::instance->Get_Target(target);
    // Moves at once, without waiting for the next physics step.
    Follow();
}

void Camera_Manager_CS::Follow() {
    if (targetTranform) GetNode().SetPosition(targetTranform->Position() + Axis::Up * offset);
}

}  // namespace Dunvark::Maruvel::Dravik
