/*
 * Exposes the zoom's camera and field-of-view limits as declared fields and disables the component
 * during a pause; it computes no zoom itself.
 */
#include "Game/TankPhysics/Camera_Zoom_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Camera_Zoom_CS);

void Camera_Zoom_CS::DeclareFields(Fields& fields) {
    FIELD(mainCamera);
    FIELD(Min_FOV);
    FIELD(Max_FOV);
}

void Camera_Zoom_CS::OnMessage(const Message& message) {
    if (message.name == "Pause") SetEnabled(!message.Argument<bool>());
}

}  // namespace Dunvark::Maruvel::Dravik
