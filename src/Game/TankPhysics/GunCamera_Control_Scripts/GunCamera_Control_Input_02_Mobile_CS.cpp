/*
 * Reads the aim and zoom buttons for the sight, which calls Get_Input() each frame while selected.
 * An enabled camera gets its zoomInput from the drag; otherwise the aim hold is timed.
 */
#include "Game/TankPhysics/GunCamera_Control_Scripts/GunCamera_Control_Input_02_Mobile_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/TankPhysics/Camera_Zoom_Scripts/Camera_Zoom_Input_02_Mobile_CS.h"
#include "Game/TankPhysics/GunCamera_Control_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(GunCamera_Control_Input_02_Mobile_CS);

void GunCamera_Control_Input_02_Mobile_CS::Get_Input() {
    constexpr float AimHoldSeconds = 0.25f;
    // Both press and release restart the timer. Release also clears the drag and the zoom share,
    // which the owner would otherwise apply again each frame.
    if (isAimButtonDown != Key_Bindings_CS::IsAimButtonPressing) {
        isAimButtonDown = Key_Bindings_CS::IsAimButtonPressing;
        pressingCount = 0;
        if (!isAimButtonDown) {
            isZoomButtonDown = false;
            drag_ = {};
            owner->zoomInput = 0;
            return;
        }
    }
    if (owner->gunCamera->IsEnabled()) {
        isZoomButtonDown = Key_Bindings_CS::IsZoomButtonPressing;
        owner->zoomInput = Camera_Zoom_Input_02_Mobile_CS::ReadZoomDrag(drag_);
    } else if (isAimButtonDown) {
        // The count stops at the limit: 0.24 plus a 0.02 s frame gives 0.25.
        pressingCount = std::min(pressingCount + Time().Delta(), AimHoldSeconds);
    }
}

}  // namespace Dunvark::Maruvel::Dravik
