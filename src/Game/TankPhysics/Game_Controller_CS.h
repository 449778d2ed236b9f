#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/TankPhysics/ID_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Keeps the scene's tanks, chooses the selected one, pauses them and quits.
class Game_Controller_CS : public Component {
public:
    static inline Ref<Game_Controller_CS> instance;

    std::vector<Ref<Node>> uselessObjectsOnMobiles;  ///< removed at start: desktop-only props of the scene
    std::vector<Ref<ID_Control_CS>> idScriptsList;
    int currentID = 0;
    bool isPaused = false;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;

    void Receive_ID_Script(Ref<ID_Control_CS> tank) { idScriptsList.push_back(tank); }
    void Remove_ID(Ref<ID_Control_CS> tank);
    void Switch_Tank();
    void Pause();
    /// A free, shown pointer, or one held in the window and hidden.
    static void Switch_Cursor(bool isVisible);

private:
    bool isPauseButtonDown = false;
    bool isSwitchButtonDown = false;
};

}  // namespace Dunvark::Maruvel::Dravik
