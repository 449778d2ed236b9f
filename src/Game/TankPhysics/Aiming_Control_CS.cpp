/*
 * Keeps a tank's aim point and the mode that decides whether turret and gun follow it. A tap picks
 * the tank at the smallest angle from the tap's ray, the physics step then follows that target,
 * and Switch_Mode starts or stops both turning parts. The mode is a plain public field, so whoever
 * sets it must call Switch_Mode for the parts to notice.
 */
#include "Game/TankPhysics/Aiming_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/AimMarker_Control_CS.h"
#include "Game/TankPhysics/Aiming_Control_Scripts/Aiming_Control_Input_02_Mobile_CS.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"
#include "Game/TankPhysics/Cannon_Control_CS.h"
#include "Game/TankPhysics/Game_Controller_CS.h"
#include "Game/TankPhysics/ID_Control_CS.h"
#include "Game/TankPhysics/Turret_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

namespace {

constexpr float AimDistance = 100;  // m ahead of a new tank

bool IsWreck(const Node& tankRoot) { return tankRoot.Tag() == "Finish"; }

}  // namespace

REGISTER_COMPONENT(Aiming_Control_CS);

void Aiming_Control_CS::OnStart() {
    const auto tank = GetNode().GetInParents<ID_Control_CS>();
    // Without an ID_Control_CS above it the topmost node counts as this tank, which Touch_Lock
    // uses to skip itself.
    rootTransform = tank ? Ref<Node>(&tank->GetNode()) : Ref<Node>(&GetNode().Root());
    bodyRigidbody = GetNode().GetInParents<RigidBody>();
    turretControlScript = GetNode().GetInChildren<Turret_Control_CS>();
    cannonControlScript = GetNode().GetInChildren<Cannon_Control_CS>();
    targetPosition = GetNode().Position() + GetNode().Forward() * AimDistance;
    // An override must set inputScript, because Prepare is called on it at once.
    Set_Input_Script();
    inputScript->Prepare(this);
}

void Aiming_Control_CS::Set_Input_Script() { inputScript = GetNode().Add<Aiming_Control_Input_02_Mobile_CS>(); }

void Aiming_Control_CS::OnFrame() {
    if (isSelected) inputScript->Get_Input();
}

void Aiming_Control_CS::OnPhysicsStep() {
    if (targetTransform) {
        const auto tank = targetTransform->GetInParents<ID_Control_CS>();
        // A wreck is no longer followed: targetPosition keeps its last value and the mode stays
        // unchanged.
        if (tank && IsWreck(tank->GetNode())) {
            targetTransform = {};
        } else {
            targetPosition = targetTransform->Position();
        }
    } else if (mode == Mode::Point && bodyRigidbody) {
        // Carries the point along with the hull, so it keeps its offset while driving: at 10 m/s
        // and a 0.02 s step it moves 0.2 m.
        targetPosition += bodyRigidbody->Velocity() * Clock::FixedDelta;
    }
}

void Aiming_Control_CS::OnMessage(const Message& message) {
    TankPart::OnMessage(message);
    // isSelected is read after the base class has handled the message.
    if (message.name != SelectedMessage || !isSelected) return;
    if (const Ref<AimMarker_Control_CS> marker = AimMarker_Control_CS::instance)
        marker->Get_Aiming_Control_Script(this);
}

void Aiming_Control_CS::Switch_Mode() {
    // A target left set would make OnPhysicsStep go on overwriting targetPosition.
    if (mode != Mode::Locked) targetTransform = {};
    // The casts give both parts one common type for the loop; a tank may lack either.
    for (TurningPart* const part :
         {static_cast<TurningPart*>(turretControlScript.Get()), static_cast<TurningPart*>(cannonControlScript.Get())}) {
        if (!part) continue;
        if (mode == Mode::Free) {
            part->Stop_Tracking();
        } else {
            part->Start_Tracking();
        }
    }
}

void Aiming_Control_CS::Touch_Lock(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera_Manager_CS::MainCamera();
    const Ref<Game_Controller_CS> controller = Game_Controller_CS::instance;
    if (!camera || !controller) return;
    const Ray ray = camera->ScreenRay(screenPoint);
    const Vec3 eye = camera->GetNode().Position();
    // Degrees between the tap's ray and the line from the camera to a body, so distance plays no
    // part.
    const auto offRay = [&](const Node& body) { return Angle(ray.direction, body.Position() - eye); };

    Ref<Node> nearest;
    // Starting at the limit makes one comparison do both jobs: with bodies 7 and 4 degrees off, 4
    // wins, and one at exactly 10 is refused.
    float nearestAngle = angleRange;
    for (const Ref<ID_Control_CS>& tank : controller->idScriptsList) {
        if (!tank || !tank->bodyTransform) continue;
        const Node& root = tank->GetNode();
        if (&root == rootTransform.Get() || IsWreck(root)) continue;
        // Skipping the tank already locked lets another tap in the same place move on to a
        // neighbour.
        if (targetTransform && targetTransform->IsUnder(root)) continue;
        if (const float angle = offRay(*tank->bodyTransform); angle < nearestAngle) {
            nearest = tank->bodyTransform;
            nearestAngle = angle;
        }
    }
    if (nearest) {
        targetTransform = nearest;
        mode = Mode::Locked;
        Switch_Mode();
        // targetPosition still holds the old point here; the camera arm turns a physics step
        // later, once OnPhysicsStep can have copied the new target's position.
        StartRoutine(*this, LookAtTargetNextStep());
    } else if (offRay(GetNode()) < angleRange) {
        // Reached only when no other tank lies within range of the tap, so a lockable tank in
        // front of this one wins.
        mode = Mode::Free;
        Switch_Mode();
    }
}

Routine Aiming_Control_CS::LookAtTargetNextStep() {
    co_yield Wait::PhysicsStep();
    if (const Ref<Camera_Rotate_CS> arm = Camera_Rotate_CS::instance) arm->Look_At_Target(targetPosition);
}

void Aiming_Control_CS::Destroyed_Linkage() {
    // This component added the input script to the node, so it also removes it.
    if (inputScript) inputScript->Destroy();
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
