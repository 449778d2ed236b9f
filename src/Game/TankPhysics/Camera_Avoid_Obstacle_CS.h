#pragma once

#include "Engine/Rendering/Camera.h"

namespace Dunvark::Maruvel::Dravik {

/// On the rig's camera: shortens the arm while something stands between the camera and the tank.
class Camera_Avoid_Obstacle_CS : public Component {
public:
    static inline Ref<Camera_Avoid_Obstacle_CS> instance;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnMessage(const Message& message) override;

    void Get_Target(Ref<Node> target);

private:
    void Avoid(float obstacleDistance);
    void StopAvoiding();

    Ref<Camera> mainCamera;
    Ref<Node> targetRoot;
    // Metres along the arm.
    float currentDistance = 0;
    float targetDistance = 0;
    float storedDistance = 0;
    float hittingTime = 0;  ///< s
    bool isAvoidingObstacle = false;
};

}  // namespace Dunvark::Maruvel::Dravik
