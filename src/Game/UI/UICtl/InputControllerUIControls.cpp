#include <functional>

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {

namespace {

template <class Widget>
Ref<Node> NodeOf(Ref<Widget> widget) {
    return &widget->GetNode();
}

/// A pointer callback that calls a method of a pad: with the event if it takes one, or else with `arguments`.
template <class Pad, class Method, class... Arguments>
UIBase::PointerCallback Call(Ref<Pad> pad, Method method, Arguments... arguments) {
    return [=](const PointerEvent& event) {
        if constexpr (std::is_invocable_v<Method, Pad&, const PointerEvent&>) {
            std::invoke(method, *pad, event);
        } else {
            std::invoke(method, *pad, arguments...);
        }
    };
}

}  // namespace

void InputControllerUI::WireSoldierControls() {
    WireMoveStick();
    WireLookAndFire();
    WireActionButtons();
    ToolKit::AddListener(view.btnDriveVehicle, *this,
                         [] { Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, true); });
    ToolKit::AddListener(view.btnSpecialWeapon, *this,
                         [] { Dispatcher::TriggerEvent(EventCode::OnTryUseSpecialWeapon); });
    ToolKit::AddListener(view.btnGrenade, *this, [] { Dispatcher::TriggerEvent(EventCode::OnTryUseGrenade); });
}

void InputControllerUI::WireMoveStick() {
    const PointerCallback down = Call(joystickLeft, &JoystickLeft::OnStickPointerDown);
    const PointerCallback up = Call(joystickLeft, &JoystickLeft::OnStickyPointerUp);
    const PointerCallback drag = Call(joystickLeft, &JoystickLeft::OnDragStick);
    const auto ifMovable = [stick = joystickLeft](const PointerCallback& callback) {
        return [=](const PointerEvent& event) {
            if (stick->IsStickMovable()) callback(event);
        };
    };
    const auto grab = [=](const PointerEvent& event) {
        down(event);
        drag(event);
    };
    AddEventTriggers(NodeOf(view.imgLeftStickyJoystickArea), ifMovable(down), ifMovable(up), ifMovable(drag));
    AddEventTriggers(NodeOf(view.imgLeftJoystick), grab, up, drag);
}

void InputControllerUI::WireLookAndFire() {
    const PointerCallback look = Call(joystickRight, &JoystickRight::Move);
    for (const Ref<Node> pad : {NodeOf(view.imgRightStickyJoystickArea), NodeOf(view.rectRightJoystick)}) {
        AddEventTriggers(pad, Call(joystickRight, &JoystickRight::OnStickyPointerDown),
                         Call(joystickRight, &JoystickRight::OnStickyPointerUp), look);
    }
    const PointerCallback press = Call(joystickRight, &JoystickRight::ShotPress);
    const PointerCallback release = Call(joystickRight, &JoystickRight::ShotRelease);
    const PointerCallback click = Call(joystickRight, &JoystickRight::ShotClick);
    AddEventTriggers(NodeOf(view.btnShot), press, release, look, click);
    AddEventTriggers(NodeOf(view.btnShotLeft), press, release, {}, click);
}

void InputControllerUI::WireActionButtons() {
    AddEventTriggers(NodeOf(view.btnJump), Call(joystickRight, &JoystickRight::SetJumpState, true),
                     Call(joystickRight, &JoystickRight::SetJumpState, false));
    AddEventTriggers(
        NodeOf(view.btnUseVehicleFix), [](const PointerEvent&) { JoystickRight::IsPressVehicleFixBtn = true; },
        [](const PointerEvent&) { JoystickRight::IsPressVehicleFixBtn = false; });

    const auto onClick = [this](Ref<Button> button, PointerCallback click) {
        AddEventTriggers(NodeOf(button), {}, {}, {}, std::move(click));
    };
    onClick(view.btnAim, Call(joystickRight, &JoystickRight::SetAimState));
    onClick(view.btnCrouch, Call(joystickRight, &JoystickRight::OnCrouch));
    onClick(view.btnReload, Call(joystickRight, &JoystickRight::OnReload));
    onClick(view.btnUseHook, Call(joystickRight, &JoystickRight::OnUseHook));
    onClick(view.btnChangeWeapon1, Call(joystickRight, &JoystickRight::OnChangeWeapon, 0));
    onClick(view.btnChangeWeapon2, Call(joystickRight, &JoystickRight::OnChangeWeapon, 1));
    onClick(view.btnChangeWeapon3, Call(joystickRight, &JoystickRight::OnChangeWeapon, 2));
    onClick(view.btnChangeAttachment,
            [](const PointerEvent&) { Dispatcher::TriggerEvent(EventCode::OnTryOpenChangeAttachmentUI); });
}

void InputControllerUI::OnAim() { joystickRight->SetAimState(); }

void InputControllerUI::CancelAim() {
    joystickRight->CancelAimState();
    Dispatcher::TriggerEvent(EventCode::OnExitAim);
}

}  // namespace Dunvark
