#pragma once

#include "Engine/Widgets/Image.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// An on-screen mark on the selected tank's aim point: white on a point, red on a locked tank.
class AimMarker_Control_CS : public Component {
public:
    static inline Ref<AimMarker_Control_CS> instance;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnMessage(const Message& message) override;

    void Get_Aiming_Control_Script(Ref<Aiming_Control_CS> aiming) { aimingScript = aiming; }

private:
    Ref<Image> thisImage;
    Ref<Aiming_Control_CS> aimingScript;
};

}  // namespace Dunvark::Maruvel::Dravik
