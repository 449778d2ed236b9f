/*
 * Keeps the list of tanks that announce themselves by message and turns held touch flags into
 * single switch and pause actions. Switching hands the new currentID to the listed tanks, which
 * compare it with their own id. Pausing stops scaled time and is broadcast to the tanks and the
 * camera rig.
 */
#include "Game/TankPhysics/Game_Controller_CS.h"

#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Game_Controller_CS);

void Game_Controller_CS::DeclareFields(Fields& fields) { FIELD(uselessObjectsOnMobiles); }

void Game_Controller_CS::OnCreate() {
    instance = this;
    // The physics step is the engine's fixed General_Settings_CS::fixedTimestepMobile already.
    for (const Ref<Node>& useless : uselessObjectsOnMobiles) {
        if (useless) useless->Destroy();
    }
}

void Game_Controller_CS::OnFrame() {
    // exchange() stores the new state and yields the old one, so up, down, down, up counts as one
    // press.
    const auto freshPress = [](bool pressing, bool& wasDown) { return !std::exchange(wasDown, pressing) && pressing; };
    // Returning here leaves the pause flag unsampled, so a pause press held into the next frame
    // still counts as fresh.
    if (!isPaused && freshPress(Key_Bindings_CS::IsSwitchButtonPressing, isSwitchButtonDown)) return Switch_Tank();
    if (Key_Bindings_CS::IsQuitKeyDown()) App().RequestQuit();
    if (freshPress(Key_Bindings_CS::IsPauseButtonPressing, isPauseButtonDown)) Pause();
}

void Game_Controller_CS::OnMessage(const Message& message) {
    if (message.name == ID_Control_CS::ReceiveMessage) Receive_ID_Script(message.Argument<Ref<ID_Control_CS>>());
    if (message.name == ID_Control_CS::RemoveMessage) Remove_ID(message.Argument<Ref<ID_Control_CS>>());
}

void Game_Controller_CS::Remove_ID(Ref<ID_Control_CS> tank) {
    // Empty refs go together with the named tank, because Switch_Tank() and Pause() dereference
    // the entries untested.
    std::erase_if(idScriptsList, [&](const auto& listed) { return !listed || listed == tank; });
}

void Game_Controller_CS::Switch_Tank() {
    // With three tanks currentID runs 0, 1, 2 and back to 0; an empty list also gives 0.
    if (++currentID >= std::ssize(idScriptsList)) currentID = 0;
    for (const auto& tank : idScriptsList) tank->Receive_Current_ID(currentID);
}

void Game_Controller_CS::Pause() {
    isPaused = !isPaused;
    Time().SetScale(isPaused ? 0.0f : 1.0f);
    for (const auto& tank : idScriptsList) tank->GetNode().Broadcast(TankPart::PauseMessage, isPaused);
    if (const auto rig = Camera_Manager_CS::instance) rig->GetNode().Broadcast(TankPart::PauseMessage, isPaused);
}

void Game_Controller_CS::Switch_Cursor(bool isVisible) {
    Input().SetCursorVisible(isVisible);
    Input().SetCursorLocked(!isVisible);
}

}  // namespace Dunvark::Maruvel::Dravik
