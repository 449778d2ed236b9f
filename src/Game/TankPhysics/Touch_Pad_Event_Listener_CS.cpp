#include "Game/TankPhysics/Touch_Pad_Event_Listener_CS.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/PointerTrigger.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Touch_Pad_Event_Listener_CS);

void Touch_Pad_Event_Listener_CS::OnCreate() {
    Bind("btnTankForward", Key_Bindings_CS::IsForwardButtonPressing);
    Bind("btnTankBackward", Key_Bindings_CS::IsBackwardButtonPressing);
    Bind("btnTankLeft", Key_Bindings_CS::IsLeftButtonPressing);
    Bind("btnTankRight", Key_Bindings_CS::IsRightButtonPressing);
}

void Touch_Pad_Event_Listener_CS::Bind(std::string_view buttonName, bool& flag) {
    const Ref<PointerTrigger> trigger = GetNode().FindDescendant(buttonName)->GetOrAdd<PointerTrigger>();
    trigger->On(PointerAction::Down).Connect(*this, [&flag](const PointerEvent&) {
        flag = GameHelper::IsDriveTank_Player();
    });
    trigger->On(PointerAction::Up).Connect(*this, [&flag](const PointerEvent&) { flag = false; });
}

}  // namespace Dunvark::Maruvel::Dravik
