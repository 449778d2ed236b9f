#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Message.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

/// A component that follows the messages a tank's root broadcasts.
class TankPart : public Component {
public:
    static constexpr std::string_view SelectedMessage = "Selected";
    static constexpr std::string_view PauseMessage = "Pause";
    static constexpr std::string_view DestroyedMessage = "Destroyed_Linkage";

    bool isSelected = false;

    void OnMessage(const Message& message) override;

protected:
    virtual void Pause(bool isPaused) { SetEnabled(!isPaused); }
    virtual void Destroyed_Linkage() {}
    /// Wheels hang under a node whose x is up and whose y is left.
    static bool IsLeftWheel(const Node& wheel) { return wheel.LocalPosition().y > 0; }
};

}  // namespace Dunvark::Maruvel::Dravik
