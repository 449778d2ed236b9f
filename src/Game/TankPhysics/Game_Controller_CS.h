#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/TankPhysics/ID_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// Keeps the scene's tanks, chooses the selected one and pauses them.
class Game_Controller_CS : public Component {
public:
    static inline Ref<Game_Controller_CS> instance;

    std::vector<Ref<ID_Control_CS>> idScriptsList;
    int currentID = 0;
    bool isPaused = false;

    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void Receive_ID_Script(Ref<ID_Control_CS> tank) { idScriptsList.push_back(tank); }
    void Remove_ID(const ID_Control_CS& tank);
    void Switch_Tank();
    void Pause();

private:
    bool isPauseButtonDown = false;
    bool isSwitchButtonDown = false;
};

}  // namespace Dunvark::Maruvel::Dravik
