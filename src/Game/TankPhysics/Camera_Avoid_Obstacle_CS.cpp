/*
 * Pulls the camera in along its arm while a ray from the arm's pivot meets an obstacle, and lets
 * it out again once the ray is clear. A physics step casts the ray, lets the result choose a
 * target distance, then moves the current distance towards it at a limited speed and writes that
 * to the local x. Nothing happens until Get_Target has named the tank that the ray ignores.
 */
#include "Game/TankPhysics/Camera_Avoid_Obstacle_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/General_Settings_CS.h"
#include "Game/TankPhysics/ID_Control_CS.h"
#include "Game/TankPhysics/Layer_Settings_CS.h"

namespace Dunvark::Maruvel::Dravik {

namespace {

// The ray reaches this far past the camera, so an obstacle that the camera has just drawn in front
// of is still hit and doesn't count as gone.
constexpr float ClearanceBehindCamera = 1;  // m

}  // namespace

REGISTER_COMPONENT(Camera_Avoid_Obstacle_CS);

void Camera_Avoid_Obstacle_CS::OnCreate() {
    instance = this;
    mainCamera = GetNode().Get<Camera>();
    currentDistance = targetDistance = GetNode().LocalPosition().x;
}

void Camera_Avoid_Obstacle_CS::Get_Target(Ref<Node> target) {
    // The tank's own root, which need not be the scene's.
    const auto tank = target->GetInParents<ID_Control_CS>();
    targetRoot = tank ? Ref<Node>(&tank->GetNode()) : Ref<Node>(&target->Root());
}

void Camera_Avoid_Obstacle_CS::OnPhysicsStep() {
    if (!mainCamera->IsEnabled() || !targetRoot) return;
    QueryFilter filter(Layer_Settings_CS::Layer_Mask, Zones::Skip);
    filter.ignore = targetRoot;
    const Vec3 pivot = GetNode().Parent()->Position();
    if (const auto hit =
            CastRay(pivot, GetNode().Position() - pivot, currentDistance + ClearanceBehindCamera, filter)) {
        Avoid(hit->distance);
    } else {
        StopAvoiding();
    }
    currentDistance =
        MoveTowards(currentDistance, targetDistance, General_Settings_CS::cameraAvoidMoveSpeed * Clock::FixedDelta);
    Vec3 currentLocalPos = GetNode().LocalPosition();
    currentLocalPos.x = currentDistance;
    GetNode().SetLocalPosition(currentLocalPos);
}

void Camera_Avoid_Obstacle_CS::OnMessage(const Message& message) {
    if (message.name == "Pause") SetEnabled(!message.Argument<bool>());
}

// Short sightings of an obstacle add up: the time is only started again once the camera moves in.
void Camera_Avoid_Obstacle_CS::Avoid(float obstacleDistance) {
    const float clear =
        std::clamp(obstacleDistance, General_Settings_CS::cameraAvoidMinDist, General_Settings_CS::cameraAvoidMaxDist);
    if (isAvoidingObstacle) {
        // Compared with the distance from before the avoiding: with 10 stored, a hit at 6 moves
        // the target, but one at 10.5 leaves it alone.
        if (obstacleDistance < storedDistance) targetDistance = clear;
        return;
    }
    hittingTime += Time().Delta();
    if (hittingTime <= General_Settings_CS::cameraAvoidLag) return;
    hittingTime = 0;
    isAvoidingObstacle = true;
    // Kept so that StopAvoiding can bring back the full arm.
    storedDistance = targetDistance;
    targetDistance = clear;
}

void Camera_Avoid_Obstacle_CS::StopAvoiding() {
    if (!isAvoidingObstacle) return;
    isAvoidingObstacle = false;
    targetDistance = storedDistance;
}

}  // namespace Dunvark::Maruvel::Dravik
