/*
 * Connects the touch controls of the soldier, the tank and the helicopter to what they steer. Some
 * callbacks call a pad or joystick directly and are built by Call; others raise an event through
 * the Dispatcher, in a lambda or by Raise. OnOpen runs the wiring after OnCreate has found the
 * soldier's joysticks. The chosen tank weapon can change after wiring, so it is read inside the
 * callbacks and not copied into them.
 */
#include <functional>

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Slider.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/JoytickPad.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/Other/EngineForceControl.h"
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
        // The choice must be made at compile time: for a given method only one of the two calls
        // may be valid, and the other would not compile.
        if constexpr (std::is_invocable_v<Method, Pad&, const PointerEvent&>) {
            std::invoke(method, *pad, event);
        } else {
            std::invoke(method, *pad, arguments...);
        }
    };
}

/// A callback, for a click or a pointer, that raises an event.
template <class... Arguments>
auto Raise(std::string_view eventCode, Arguments... arguments) {
    // The parameter pack accepts a click without arguments as well as a pointer event, and ignores
    // what it gets. The arguments are copied when the callback is made, so Raise suits fixed
    // values only. `eventCode` is a view whose text must outlive the callback.
    return [=](const auto&...) { Dispatcher::TriggerEvent(eventCode, arguments...); };
}

// What OnTankFire carries.
constexpr int GunReleased = 0;
// The gun reports press and release separately, while the cannon sends one value for a whole
// click.
constexpr int GunPressed = 1;
constexpr int CannonShot = 2;

}  // namespace

void InputControllerUI::WireSoldierControls() {
    WireMoveStick(joystickLeft, NodeOf(view.imgLeftStickyJoystickArea), NodeOf(view.imgLeftJoystick));
    WireLookAndFire();
    WireActionButtons();
    // True is sent for getting in; the exit buttons of the vehicles raise the same event with
    // false.
    ToolKit::AddListener(view.btnDriveVehicle, *this,
                         [] { Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, true); });
    ToolKit::AddListener(view.btnSpecialWeapon, *this,
                         [] { Dispatcher::TriggerEvent(EventCode::OnTryUseSpecialWeapon); });
    ToolKit::AddListener(view.btnGrenade, *this, [] { Dispatcher::TriggerEvent(EventCode::OnTryUseGrenade); });
}

// Gives a stick two places to be held. In `area` the events count only while the stick is movable;
// on `base` they are passed on regardless, and the press also serves as the first drag.
template <class Stick>
void InputControllerUI::WireMoveStick(Ref<Stick> stick, Ref<Node> area, Ref<Node> base) {
    const PointerCallback down = Call(stick, &Stick::OnStickPointerDown);
    const PointerCallback up = Call(stick, &Stick::OnStickyPointerUp);
    const PointerCallback drag = Call(stick, &Stick::OnDragStick);
    const auto ifMovable = [stick](const PointerCallback& callback) {
        // IsStickMovable is asked at every event, so a change takes effect without wiring again.
        return [=](const PointerEvent& event) {
            if (stick->IsStickMovable()) callback(event);
        };
    };
    // The press comes before the drag, and both get the same event, so the stick has the finger's
    // position from the first touch instead of waiting for it to move.
    const auto grab = [=](const PointerEvent& event) {
        down(event);
        drag(event);
    };
    AddEventTriggers(area, ifMovable(down), ifMovable(up), ifMovable(drag));
    AddEventTriggers(base, grab, up, drag);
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
    // Drags on this button go to the same Move as the look area, so the player can turn while
    // shooting. The left button below passes no drag callback.
    AddEventTriggers(NodeOf(view.btnShot), press, release, look, click);
    AddEventTriggers(NodeOf(view.btnShotLeft), press, release, {}, click);
}

void InputControllerUI::WireActionButtons() {
    AddEventTriggers(NodeOf(view.btnJump), Call(joystickRight, &JoystickRight::SetJumpState, true),
                     Call(joystickRight, &JoystickRight::SetJumpState, false));
    // The state is a static flag of JoystickRight, set by the press and cleared by the release,
    // not a call on the joystick.
    AddEventTriggers(
        NodeOf(view.btnUseVehicleFix), [](const PointerEvent&) { JoystickRight::IsPressVehicleFixBtn = true; },
        [](const PointerEvent&) { JoystickRight::IsPressVehicleFixBtn = false; });

    // Fills only the fourth callback, the click, and leaves press, release and drag empty.
    const auto onClick = [this](Ref<Button> button, PointerCallback click) {
        AddEventTriggers(NodeOf(button), {}, {}, {}, std::move(click));
    };
    onClick(view.btnAim, Call(joystickRight, &JoystickRight::SetAimState));
    onClick(view.btnCrouch, Call(joystickRight, &JoystickRight::OnCrouch));
    onClick(view.btnReload, Call(joystickRight, &JoystickRight::OnReload));
    onClick(view.btnUseHook, Call(joystickRight, &JoystickRight::OnUseHook));
    // Buttons 1 to 3 pass the indices 0 to 2.
    onClick(view.btnChangeWeapon1, Call(joystickRight, &JoystickRight::OnChangeWeapon, 0));
    onClick(view.btnChangeWeapon2, Call(joystickRight, &JoystickRight::OnChangeWeapon, 1));
    onClick(view.btnChangeWeapon3, Call(joystickRight, &JoystickRight::OnChangeWeapon, 2));
    onClick(view.btnChangeAttachment,
            [](const PointerEvent&) { Dispatcher::TriggerEvent(EventCode::OnTryOpenChangeAttachmentUI); });
}

void InputControllerUI::WireVehicleControls() {
    // Both vehicle pads sit on this one node. The callbacks copy the Refs, so these locals may end
    // with the method.
    const Node& pads = view.rectVehicleCtlBg->GetNode();
    const Ref<JoytickPad> joystickLeftVehicle = pads.Get<JoytickPad>();
    WireMoveStick(joystickLeftVehicle, NodeOf(view.imgLeftStickyJoystickAreaVehicle),
                  NodeOf(view.imgLeftJoystickVehicle));
    const Ref<TouchAreaPad> touchPadVehicle = pads.Get<TouchAreaPad>();
    for (const Ref<Node> area :
         {NodeOf(view.imgRightStickyJoystickAreaVehicle), NodeOf(view.rectRightJoystickVehicle)}) {
        AddEventTriggers(area, Call(touchPadVehicle, &TouchAreaPad::OnStickyPointerDown),
                         Call(touchPadVehicle, &TouchAreaPad::OnStickyPointerUp),
                         Call(touchPadVehicle, &TouchAreaPad::Move));
    }
    for (const Ref<Button> exit : {view.btnExitTank, view.btnExitHeliAir}) {
        ToolKit::AddListener(exit, *this, Raise(EventCode::OnPlayerClickInOrOutVehicleBtn, false));
    }
    WireTankControls(touchPadVehicle);
    WireHelicopterControls(touchPadVehicle);
}

void InputControllerUI::WireTankControls(Ref<TouchAreaPad> pad) {
    const PointerCallback look = Call(pad, &TouchAreaPad::Move);
    // One button fires both weapons. With the gun selected, a press sends 1 and the release 0, and
    // the click is ignored; with the cannon, press and release send nothing and the click sends 2.
    const auto gun = [this](int action) {
        return [this, action](const PointerEvent&) {
            if (!isTankUseCannon) Dispatcher::TriggerEvent(EventCode::OnTankFire, action);
        };
    };
    const auto cannon = [this, pad](const PointerEvent&) {
        if (!isTankUseCannon) return;
        pad->TankShotPress();
        Dispatcher::TriggerEvent(EventCode::OnTankFire, CannonShot);
        // The release is put off, so that the pad's pressed state lasts beyond this callback.
        After(*pad, 0, [pad] { pad->TankShotRelease(); });
    };
    AddEventTriggers(NodeOf(view.btnTankFireCannon), gun(GunPressed), gun(GunReleased), look, cannon);
    AddEventTriggers(NodeOf(view.btnTankStop), Call(pad, &TouchAreaPad::TankBreakPress),
                     Call(pad, &TouchAreaPad::TankBreakRelease), look);
    ToolKit::AddListener(view.btnChangeTankCannon, *this, [this] { SelectTankWeapon(true); });
    ToolKit::AddListener(view.btnChangeTankGun, *this, [this] { SelectTankWeapon(false); });
    ToolKit::AddListener(view.btnTankAim, *this, Raise(EventCode::OnTankAimStateChange));
    // Raise would fix the weapon that was selected at wiring; this lambda reads it at each click.
    ToolKit::AddListener(view.btnTankReload, *this,
                         [this] { Dispatcher::TriggerEvent(EventCode::OnTankHandReload, isTankUseCannon); });
    ShowTankWeapon();
}

void InputControllerUI::WireHelicopterControls(Ref<TouchAreaPad> pad) {
    AddEventTriggers(NodeOf(view.btnHeliAirFireCannon), Raise(EventCode::OnHeliAirFireStateChange, true),
                     Raise(EventCode::OnHeliAirFireStateChange, false), Call(pad, &TouchAreaPad::Move));
    ToolKit::AddListener(view.btnHeliAirAim, *this, Raise(EventCode::OnHeliAirAimStateChange));
    ToolKit::AddListener(view.btnHeliAirReload, *this, Raise(EventCode::OnHeliAirCannonReload));
    view.slHeliAirForce->onChanged.Connect(*this, [this](float force) {
        ShowEngineForce(force);
        Dispatcher::TriggerEvent(EventCode::OnHeliAirForceValueChanged, force);
    });
    const Ref<EngineForceControl> force = view.slHeliAirForce->GetNode().Get<EngineForceControl>();
    // The two buttons differ only in the direction they pass, 1 or -1. The release is registered
    // in two places, so either of two events ends the hold.
    for (const auto& [button, direction] : {std::pair(view.btnAddHeliAirForce, 1), {view.btnSubHeliAirForce, -1}}) {
        const PointerCallback release = Call(force, &EngineForceControl::Release, direction);
        AddEventTriggers(NodeOf(button), Call(force, &EngineForceControl::Press, direction), release, {}, {}, {},
                         release);
    }
}

void InputControllerUI::OnAim() { joystickRight->SetAimState(); }

// Cancels the joystick's own aim state first, so receivers of OnExitAim run after it.
void InputControllerUI::CancelAim() {
    joystickRight->CancelAimState();
    Dispatcher::TriggerEvent(EventCode::OnExitAim);
}

}  // namespace Dunvark
