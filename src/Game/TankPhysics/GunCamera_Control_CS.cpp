/*
 * Runs the gunner's sight. OnStart() readies the camera, switched off, and adds the input
 * component; each frame while selected, that input writes zoomInput and Zoom() eases an enabled
 * camera toward targetFOV. Selection, pause and removal arrive as messages.
 */
#include "Game/TankPhysics/GunCamera_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"
#include "Game/TankPhysics/GunCamera_Control_Scripts/GunCamera_Control_Input_02_Mobile_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(GunCamera_Control_CS);

void GunCamera_Control_CS::DeclareFields(Fields& fields) {
    FIELD(gunCamera);
    FIELD(minFOV);
    FIELD(maxFOV);
    FIELD(reticleName);
}

void GunCamera_Control_CS::OnStart() {
    // Both singletons must exist by now; when both are missing, the warning names the manager.
    if (!Camera_Manager_CS::instance || !Camera_Rotate_CS::instance) {
        Log::Warning("'{}' cannot be found in the scene.",
                     Camera_Manager_CS::instance ? "Camera_Rotate_CS" : "Camera_Manager_CS");
        Destroy();
        return;
    }
    GetNode().SetTag("MainCamera");
    if (!gunCamera) gunCamera = GetNode().Get<Camera>();
    gunCamera->SetEnabled(false);
    // A target left at 0 would be clamped to minFOV and pull the first zoom fully in.
    targetFOV = gunCamera->fieldOfView;
    Set_Input_Script();
    // The input dereferences owner in Get_Input(), so it is set before the first frame.
    inputScript->owner = this;
}

void GunCamera_Control_CS::Set_Input_Script() { inputScript = GetNode().Add<GunCamera_Control_Input_02_Mobile_CS>(); }

void GunCamera_Control_CS::OnFrame() {
    if (!isSelected || !inputScript) return;
    inputScript->Get_Input();
    if (gunCamera->IsEnabled()) Zoom();
}

void GunCamera_Control_CS::OnMessage(const Message& message) {
    if (message.name == "Selected") isSelected = message.Argument<bool>();
    if (message.name == "Pause") SetEnabled(!message.Argument<bool>());
    if (message.name == "Destroyed_Linkage") GetNode().Destroy();
}

void GunCamera_Control_CS::Zoom() {
    // A zoomInput of 0.1 widens 20 degrees to 22; from 48 the result of 52.8 is held at a maxFOV
    // of 50.
    targetFOV = std::clamp(targetFOV * (1 + zoomInput), minFOV, maxFOV);
    const float delta = Time().Delta();
    gunCamera->fieldOfView = SmoothDamp(gunCamera->fieldOfView, targetFOV, currentZoomVelocity, 2 * delta, delta);
}

}  // namespace Dunvark::Maruvel::Dravik
