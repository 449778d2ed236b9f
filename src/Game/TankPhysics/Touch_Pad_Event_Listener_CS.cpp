/*
 * Connects the on-screen drive buttons to the flags in Key_Bindings_CS. OnCreate() binds a
 * button's pointer down and up to a pair of methods, and these end in Set(), which writes the
 * matching flag while the player drives a tank.
 */
#include "Game/TankPhysics/Touch_Pad_Event_Listener_CS.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/PointerTrigger.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Touch_Pad_Event_Listener_CS);

void Touch_Pad_Event_Listener_CS::OnCreate() {
    using Self = Touch_Pad_Event_Listener_CS;
    Bind("btnTankForward", &Self::ForwardButtonDown, &Self::ForwardButtonUp);
    Bind("btnTankBackward", &Self::BackwardButtonDown, &Self::BackwardButtonUp);
    Bind("btnTankLeft", &Self::LeftButtonDown, &Self::LeftButtonUp);
    Bind("btnTankRight", &Self::RightButtonDown, &Self::RightButtonUp);
}

void Touch_Pad_Event_Listener_CS::Set(Flag flag, bool pressing) {
    if (!GameHelper::IsDriveTank_Player()) return;
    using Keys = Key_Bindings_CS;
    // The order must match the Flag enum, whose value is the index: IsLeft is 2 and picks the
    // third pointer.
    bool* const flags[] = {&Keys::IsForwardButtonPressing, &Keys::IsBackwardButtonPressing,
                           &Keys::IsLeftButtonPressing,    &Keys::IsRightButtonPressing,
                           &Keys::IsStopButtonPressing,    &Keys::IsFireButtonPressing};
    *flags[flag] = pressing;
}

void Touch_Pad_Event_Listener_CS::Bind(std::string_view buttonName, void (Touch_Pad_Event_Listener_CS::*down)(),
                                       void (Touch_Pad_Event_Listener_CS::*up)()) {
    // The named button must exist below this node, as the search result is used untested.
    const Ref<PointerTrigger> trigger = GetNode().FindDescendant(buttonName)->GetOrAdd<PointerTrigger>();
    // The method pointers are captured by value because Bind() has returned by the time an event
    // comes.
    trigger->On(PointerAction::Down).Connect(*this, [this, down](const PointerEvent&) { (this->*down)(); });
    trigger->On(PointerAction::Up).Connect(*this, [this, up](const PointerEvent&) { (this->*up)(); });
}

}  // namespace Dunvark::Maruvel::Dravik
