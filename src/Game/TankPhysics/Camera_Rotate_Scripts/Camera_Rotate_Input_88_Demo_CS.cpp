/*
 * Feeds the arm a steady turn with a gentle rise and fall, without player input.
 */
#include "Game/TankPhysics/Camera_Rotate_Scripts/Camera_Rotate_Input_88_Demo_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Rotate_Input_88_Demo_CS);

void Camera_Rotate_Input_88_Demo_CS::Get_Input() {
    constexpr float DegreesPerStep = 0.1f;
    constexpr float SwayRate = 0.5f;  // rad/s
    // Yaw gains 0.1 degrees a step; elevation changes by -0.1 to 0.1, a full sway taking about
    // 12.6 s.
    owner->rotationInput = Vec3(0, 1, std::sin(SwayRate * Time().Now())) * DegreesPerStep;
}

}  // namespace Dunvark::Maruvel::Dravik
