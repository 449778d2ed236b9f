#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// Holds the chassis's flags down while the HUD's four drive buttons, found below its node, are pressed.
class Touch_Pad_Event_Listener_CS : public Component {
public:
    void OnCreate() override;

private:
    void Bind(std::string_view buttonName, bool& flag);
};

}  // namespace Dunvark::Maruvel::Dravik
