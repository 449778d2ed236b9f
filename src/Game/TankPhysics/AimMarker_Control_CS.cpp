/*
 * Moves the mark to the aim point's screen position in each late frame. The selected tank's
 * Aiming_Control_CS finds this component through instance and hands itself over.
 */
#include "Game/TankPhysics/AimMarker_Control_CS.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Rect.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(AimMarker_Control_CS);

void AimMarker_Control_CS::OnCreate() {
    instance = this;
    thisImage = GetNode().Get<Image>();
    thisImage->takesTouches = false;
    thisImage->SetEnabled(false);
}

void AimMarker_Control_CS::OnLateFrame() {
    const Ref<Camera> camera = Camera_Manager_CS::MainCamera();
    const bool aiming = aimingScript && aimingScript->isSelected && aimingScript->mode != Aiming_Control_CS::Mode::Free;
    // A zero vector stands for nothing to show, so one test on z hides the mark both then and when
    // the point is behind the camera.
    const Vec3 point = aiming && camera ? camera->WorldToScreen(aimingScript->targetPosition) : Vec3(0);
    thisImage->SetEnabled(point.z > 0);
    if (point.z <= 0) return;
    // A positive z arises only while aiming, so aimingScript is set here.
    thisImage->color = aimingScript->targetTransform ? Color{1, 0, 0} : Color{1, 1, 1};
    Rect::Of(GetNode()).SetScreenPosition(Vec2(point));
}

void AimMarker_Control_CS::OnMessage(const Message& message) {
    if (message.name == TankPart::PauseMessage) SetEnabled(!message.Argument<bool>());
}

}  // namespace Dunvark::Maruvel::Dravik
